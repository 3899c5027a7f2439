/*
 * Wires the button to Send, which passes the callback the field's text, cut to kLongestLine, and
 * always marks it private.
 */
#include "battle/presentation/input_text_sender.h"

#include "engine/text/utf16.h"
#include "engine/ui/input_field.h"

namespace {

constexpr int kLongestLine = 30;

}  // namespace

void InputTextSender::OnStart() {
  if (!field) return Log::Error("Input Text Sender Set Error!!");
  if (btn) btn->onClick.Add(this, &InputTextSender::Send);
  field->SetText("");
}

void InputTextSender::Send() {
  if (!callback) return Log::Error("Error: InputTextSender Not Set Callback");
  callback(CutUtf16(field->GetText(), kLongestLine), true);
}
