/*
 * Turns a chapter's rows into commands the engine can play. Create offers a row to the game's own
 * sources, then looks it up in a table of built-ins, and wraps the entry and the row in a
 * BuiltInCommand. Playing it calls the entry's function, which passes the row's arguments on to
 * the engine, the stage or the sound manager.
 */
#include "kits/novel/commands.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "kits/novel/adv_engine.h"
#include "kits/novel/sound_manager.h"
#include "kits/novel/stage.h"

namespace Novik {
namespace {

constexpr float kEffectFadeSeconds = 0.5f;
constexpr float kLongestWait = 10;

struct BuiltIn {
  std::string_view id;
  void (*run)(AdvEngine& engine, const Row& row);
  // The index of the argument that names a picture to load before the start; absent for commands
  // without one.
  std::optional<std::size_t> pictureArgument;
};

void ShowPage(AdvEngine& engine, const Row& row) {
  engine.stage->LightSpeaker(row.Argument(0));
  engine.ShowPage(row.Argument(0), row.Argument(1));
}

void ShowFigure(AdvEngine& engine, const Row& row) {
  engine.stage->ShowFigure(row.Argument(0), engine.files.Picture(row.Argument(1)), row.Argument(2));
}

void ShowCaption(AdvEngine& engine, const Row& row) {
  engine.stage->ShowCaption(row.Argument(0), row.Argument(1));
  // Holds the chapter for as long as the caption is on the stage, and clears the message window
  // meanwhile.
  engine.Pause(Stage::kCaptionSeconds);
}

void PlayEffect(AdvEngine& engine, const Row& row) {
  // Effects sound side by side instead of replacing each other, so those of many skipped rows
  // would pile up.
  if (!engine.config.isSkip) engine.sound->PlayEffect(row.Argument(0), row.Argument(1) == "loop");
}

void Pause(AdvEngine& engine, const Row& row) {
  // "25" waits 10 seconds, "1.5" waits 1.5, and a word that is no number does not wait.
  engine.Pause(std::min(TryParseFloat(row.Argument(0)).value_or(0), kLongestWait));
}

constexpr BuiltIn kBuiltIns[] = {
    {Chapter::kPage, ShowPage},
    {"Background", [](auto& e, auto& row) { e.stage->ShowBackground(e.files.Picture(row.Argument(0))); }, 0},
    {"Figure", ShowFigure, 1},
    {"FigureOff", [](auto& e, auto& row) { e.stage->HideFigure(row.Argument(0)); }},
    {"Caption", ShowCaption},
    {"Shake", [](auto& e, auto&) { e.stage->Shake(); }},
    {"Music", [](auto& e, auto& row) { e.sound->PlayMusic(row.Argument(0)); }},
    {"MusicOff", [](auto& e, auto&) { e.sound->EndMusic(); }},
    {"Voice", [](auto& e, auto& row) { e.sound->PlayVoice(row.Argument(0)); }},
    {"Effect", PlayEffect},
    {"EffectOff", [](auto& e, auto& row) { e.sound->FadeOutEffect(row.Argument(0), kEffectFadeSeconds); }},
    {"Wait", Pause},
    {"Answer", [](auto& e, auto& row) { e.OfferAnswer({row.Argument(0), row.Argument(1), row.Argument(2)}); }},
    {"Ask", [](auto& e, auto&) { e.Ask(); }},
    {"Jump", [](auto& e, auto& row) { e.Jump(row.Argument(0)); }},
    {"End", [](auto& e, auto&) { e.JumpToEnd(); }},
};

class BuiltInCommand final : public AdvCommand {
 public:
  BuiltInCommand(const BuiltIn* kind, Row row) : kind_(kind), row_(std::move(row)) {}

  void DoCommand(AdvEngine& engine) override {
    if (kind_) kind_->run(engine, row_);
  }
  std::string Picture() const override {
    // For a "Figure" row with the arguments "left" and "ann" this is "ann"; the loader passes over
    // an empty name.
    return kind_ && kind_->pictureArgument ? row_.Argument(*kind_->pictureArgument) : "";
  }

 private:
  const BuiltIn* kind_;  // Null for an unknown command.
  Row row_;
};

}  // namespace

std::unique_ptr<AdvCommand> CommandParser::Create(const Row& row) const {
  std::unique_ptr<AdvCommand> custom;
  // Asked before the table, so a game can put its own command in place of a built-in one.
  customSources.Invoke(row.command, row, custom);
  if (custom) return custom;

  const BuiltIn* kind = std::ranges::find(kBuiltIns, row.command, &BuiltIn::id);
  if (kind == std::end(kBuiltIns)) {
    Log::Warning("The chapter uses an unknown command: {}", row.command);
    kind = nullptr;
  }
  // Even an unknown row gets a command, because labels count rows and would otherwise point too
  // far.
  return std::make_unique<BuiltInCommand>(kind, row);
}

}  // namespace Novik
