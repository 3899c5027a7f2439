/*
 * Sends arbitrary text through the lenient reader, untyped and typed, and through the strict one,
 * writes each result and has nlohmann's parser judge it.
 */
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "foundation/records/battle_events.h"
#include "foundation/records/json/document.h"
#include "foundation/records/json/field_kinds.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/record_table.h"
#include "foundation/records/title_replies.h"

namespace {

// Any text is read or refused with a Failure, and whatever was read is written as standard JSON.
template <class Read>
void Try(Read read) {
  // Only a Failure counts as a refusal; another exception leaves Try and ends the run, just as
  // abort does.
  try {
    if (!engine::Json::accept(read())) std::abort();
  } catch (const engine::Failure&) {
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace JsonUtility;
  // The input has no closing zero, so its length goes along with it.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Try([&] { return Print(Deserialize(text)); });
  Try([&] { return Serialize(Deserialize<NetworkData::ActionEvent>(text)); });
  Try([&] { return Serialize(Deserialize<NetworkData::RoomStatusEvent>(text), true); });
  Try([&] { return Serialize(Deserialize<Response::StartGameResponse>(text)); });
  Try([&] { return Serialize(StrictJson::FromJson<NetworkData::ActionEvent>(text)); });
  return 0;
}
