/*
 * Turns the JSON text of a page's display settings into header fields and hands these to the
 * widgets that draw them. SetDisplaySettingInfo is the way in: ReadDisplaySetting gets ReadBattle
 * and ReadFull as callbacks, which fill the fields, then the music starts and Show pushes the
 * values out. The fields outlive a call, so each text builds on the ones before it. The remaining
 * methods give the widgets scale and heights, and digit sprites from two caches filled on demand.
 */
#include "shell/bars/legacy_header.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "shell/bars/display_text.h"
#include "shell/bars/footer.h"
#include "shell/bars/header_pictures.h"
#include "shell/bars/level_milestones.h"
#include "shell/bars/number_textures.h"
#include "sound/shell_sounds.h"

namespace legacy_header {

using namespace display_text;

namespace {

constexpr float kDesignHeight = 105;

}  // namespace

Ref<Header> FindHeader() {
  const auto object = FindObject("Header");
  return object ? object->Get<Header>() : nullptr;
}

void Header::SetDisplaySettingInfo(const std::string& info) {
  Log::Info("SetDisplaySettingInfo: {}", info);
  if (info.empty()) return;
  const Json json = Parse(info);
  ReadFlag(json, "reload_display", mustReloadOnForeground);
  ReadFlag(json, "is_ui_change", is_ui_change);
  ReadDisplaySetting(
      json, {display_name, is_header, is_footer, bgm_type}, [this](const Json& battle) { ReadBattle(battle); },
      [this](const Json& full) { ReadFull(full); });
  // The dial takes hundredths, so 50 of 200 becomes 25; NewHeader keeps the plain fraction.
  exp_percent = bars::RatioOf(exp, exp_next) * 100;
  bgm->Play(bgm_type);
  Show();
}

// The catch sits inside, so a throw midway keeps the fields read up to then, leaves the later ones
// as they were and does not reach the caller.
void Header::ReadFull(const Json& json) {
  Log::Info("Header.ParseJson {}", json.dump());
  try {
    ReadFlag(json, "is_war", is_war);
    if (const Json* value = Field(json, "fightable")) is_fightable = *value == "yes";
    // Without this check a text lacking the level would report the old one, at first the default
    // 0, which would then be stored as the level seen last.
    if (Field(json, "level")) {
      ReadWhole(json, "level", level);
      bars::ReportLevelMilestones(level);
    }
    ReadWhole(json, "gold", gold);
    ReadWhole(json, "koban", koban);
    ReadGauges(json);
  } catch (const std::exception& error) {
    Log::Error("Header ParseJson Error: {} -- {}", error.what(), StackTraceOf(error));
  }
  Log::Info("header.ParseJson finished");
}

void Header::ReadBattle(const Json& json) { display_text::ReadBattle(json, is_fightable, Gauges()); }

void Header::ReadGauges(const Json& json) {
  display_text::ReadGauges(json, Gauges());
  ReadWhole(json, "full_recovery_time", full_recovery_time);
  ReadWhole(json, "gasoline_full_recovery_time", gasoline_full_recovery_time);
  ReadWhole(json, "full_ep_recovery_time", full_ep_recovery_time);
}

display_text::HeaderGauges Header::Gauges() {
  // Filled by position, so the order here must match the members of HeaderGauges.
  return {exp,
          exp_next,
          {gauge1, gauge1_max, gauge1_cure, gauge1_interval},
          {gauge2, gauge2_max, gauge2_cure, gauge2_interval},
          {gauge3, gauge3_max, gauge3_cure, gauge3_interval}};
}

void Header::Show() {
  lvGauge->SetPercent(exp_percent);
  scoreLevel->SetScore(level);
  scoreZeni->SetScore(gold);
  scoreKoban->SetScore(koban);

  const auto feed = [](Gauge& gauge, int cure, int interval, int maximum, int value, int fullSeconds) {
    gauge.SetCureValue(cure);
    gauge.SetInterval(interval);
    gauge.SetGaugeMax(maximum);
    gauge.SetGaugeValue(value);
    gauge.SetFullCureTime(fullSeconds);
  };
  // Gauge 1 spells out the steps of `feed` because the check for zero falls between maximum and
  // value, and deathRecovery belongs to HitPointGauge, not to Gauge.
  gaugeObj1->SetCureValue(gauge1_cure);
  gaugeObj1->SetInterval(gauge1_interval);
  gaugeObj1->SetGaugeMax(gauge1_max);
  if (gauge1 == 0) gaugeObj1->deathRecovery = true;
  gaugeObj1->SetGaugeValue(gauge1);
  gaugeObj1->SetFullCureTime(full_recovery_time);
  gaugeObj1->SetIsFightable(is_fightable);
  feed(*gaugeObj2, gauge2_cure, gauge2_interval, gauge2_max, gauge2, gasoline_full_recovery_time);
  feed(*gaugeObj3, gauge3_cure, gauge3_interval, gauge3_max, gauge3, full_ep_recovery_time);
}

float Header::GetHeaderRatio() const { return is_header ? ScreenSize().x / kDesignWidth : 0; }

// The height follows the screen's width: 1280 pixels give 105 * 1280 / 640 = 210.
float Header::GetHeaderHeight() const { return is_header ? kDesignHeight * ScreenSize().x / kDesignWidth : 0; }

float Header::GetFooterHeight() const { return is_footer ? footer->GetFooterHeight() : 0; }

int Header::GetDigit(int score) { return static_cast<int>(bars::DigitsOf(score).size()); }

Sprite Header::GetTexture(std::string_view path) { return Resources::FindSprite(path); }

const Sprite& Header::GetNumberTextureWhite(int digit) {
  // `at` throws for a digit outside 0 to 9. An empty sprite counts as not loaded, so it is looked
  // up again at the next call. The reference returned points into the header's own array.
  Sprite& cached = numberTexturesWhite.at(digit);
  if (!cached) cached = GetTexture(header_pictures::Digit(digit, header_pictures::Ink::White));
  return cached;
}

const Sprite& Header::GetNumberTextureRed(int digit) {
  Sprite& cached = numberTexturesRed.at(digit);
  if (!cached) cached = GetTexture(header_pictures::Digit(digit, header_pictures::Ink::Red));
  return cached;
}

const Sprite& Header::GetNumberTexture(int digit, bool is_coin) {
  // The `||` binds before the `?`, so either flag alone is enough for white.
  return is_fightable || is_coin ? GetNumberTextureWhite(digit) : GetNumberTextureRed(digit);
}

void Header::SetNumberTexture(Ref<SceneObject>& slot, SceneObject& row, int digit, bool is_coin) {
  if (!slot) slot = row.AddChild("Digit");
  slot->GetOrAdd<ScreenTexture>()->SetTexture(GetNumberTexture(digit, is_coin));
}

void Header::InitLevelTexture(SceneObject& base, SceneObject& needle) {
  base.GetOrAdd<ScreenTexture>()->SetTexture(GetTexture(header_pictures::kLevelBase));
  needle.GetOrAdd<ScreenTexture>()->SetTexture(GetTexture(header_pictures::kLevelNeedle));
}

}  // namespace legacy_header
