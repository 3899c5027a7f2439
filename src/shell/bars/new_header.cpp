/*
 * Reads page records into header fields and plays them out on the level dial, three recovering
 * points and two purses. SetDisplaySettingInfo parses the text through the ParseJson methods, then
 * runs ShowHeader if the header is active. ShowHeader sets the level and bars at once, waits for
 * the three rows of digits in turn, and starts the purses last. From then on each MiniGaugeRecover
 * counts by itself, without writing back to the fields here.
 */
#include "shell/bars/new_header.h"

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/bars/display_text.h"
#include "shell/bars/mini_gauge_recover.h"
#include "shell/bars/number_textures.h"
#include "shell/pages/webview.h"
#include "sound/shell_sounds.h"

namespace {

constexpr float kDialEmpty = 340;  // Degrees; a full bar turns it 130 further.
constexpr float kDialSweep = 130;

}  // namespace

using namespace display_text;

// --- The level

void NewLvScore::SetScore(int score) {
  _score = score;
  for (const auto& slot : display) slot->Object().SetActive(false);
  const std::vector<int> digits = bars::DigitsOf(score);
  const auto put = [this](std::size_t slot, int digit) {
    display[slot]->sprite = textMan->GetWhiteNumber(digit);
    display[slot]->Object().SetActive(true);
  };
  switch (NewHeader::GetDigit(score)) {
    // One digit takes the middle slot, two take the left and the middle: 7 goes to slot 1, while
    // 42 puts 4 in slot 0 and 2 in slot 1.
    case 1: put(1, digits[0]); break;
    case 2:
      put(0, digits[1]);
      put(1, digits[0]);
      break;
    default:  // The last three digits; a negative level shows 000.
      put(0, digits.size() > 2 ? digits[2] : 0);
      put(1, digits.size() > 1 ? digits[1] : 0);
      put(2, digits.empty() ? 0 : digits[0]);
  }
}

void NewLvScore::SetLevelExp(float percent) {
  Log::Info("Percent = {}", percent);
  // Takes a fraction, not hundredths: 0.5 gives 0.5 * 130 + 340 = 405 degrees, which looks like
  // 45.
  const float angle = percent * kDialSweep + kDialEmpty;
  newExp = angle;
  Log::Info("rotation angle = {}", angle);
  Tween::RotateTo(levelGauge, {0, 0, angle});
}

// --- The purses

void NewScore::SetScore(int score) {
  _score = score;
  if (!isIn) {
    Run(RefreshScore(score));
    return;
  }
  Run(RefreshAfterTheRollIn(score));
}

Sequence NewScore::RefreshAfterTheRollIn(int score) {
  // RefreshScore raises isIn before its first wait, so a further amount that is waiting sees the
  // flag up again and stays behind.
  co_await Until([this] { return !isIn; });
  co_await RefreshScore(score);
}

Sequence NewScore::RefreshScore(int score) {
  isIn = true;
  const std::size_t slots = display.size();
  // The length is that of the printed number, so a minus sign takes up a place as well.
  if (std::to_string(score).size() <= slots) {
    for (const auto& slot : display) slot->Object().SetActive(false);
    co_await NextFrame();
    std::size_t slot = 0;
    for (const int digit : bars::DigitsOf(score)) Put(slot++, textMan->GetWhiteNumber(digit));
    co_await NextFrame();
  } else {
    // Too long to show: nines with a slash, one slot a frame.
    for (std::size_t slot = 0; slot < slots; ++slot) {
      // With 8 slots the slash lands in slot 5. The old digits are not hidden first; the nines
      // replace them from the right.
      Put(slot, slot == slots / 2 + 1 ? textMan->GetWhiteSlash() : textMan->GetWhiteNumber(9));
      co_await NextFrame();
    }
  }
  isIn = false;
}

void NewScore::Put(std::size_t slot, const Sprite& picture) {
  display[slot]->sprite = picture;
  display[slot]->Object().SetActive(true);
}

// --- The header

void NewHeader::SetDisplaySettingInfo(const std::string& info) {
  Log::Info("SetDisplaySettingInfo: {}", info);
  if (info.empty()) return;
  ReadDisplaySetting(
      Parse(info), {display_name, is_header, is_footer, bgm_type},
      [this](const Json& battle) { ParseJsonBattle(battle); }, [this](const Json& full) { ParseJson(full); });

  // A hidden header keeps the new values undrawn, yet the music below still changes.
  if (Object().IsActiveInScene()) Run(ShowHeader());
  bgm->Play(bgm_type);
  if (_webview) _webview->Resize();
}

void NewHeader::ParseJson(const Json& json) {
  Log::Info("Header.ParseJson {}", json.dump());
  try {
    if (const Json* value = Field(json, "fightable")) is_fightable = *value == "yes";
    ReadWhole(json, "level", level);
    // The purses are read from the keys ending in `_str`, as text to be parsed; the legacy header
    // reads "gold" and "koban" instead.
    if (const Json* value = Field(json, "gold_str")) {
      gold = ParseInt(AsText(*value));
      Log::Info("gold after {}", gold);
    }
    if (const Json* value = Field(json, "koban_str")) {
      koban = ParseInt(AsText(*value));
      Log::Info("koban after {}", koban);
    }
    ParseJsonGauge(json);
  } catch (const std::exception& error) {
    Log::Error("Header ParseJson Error: {} -- {}", error.what(), StackTraceOf(error));
  }
  Log::Info("header.ParseJson finished");
}

void NewHeader::ParseJsonBattle(const Json& json) { display_text::ReadBattle(json, is_fightable, Gauges()); }

void NewHeader::ParseJsonGauge(const Json& json) { display_text::ReadGauges(json, Gauges()); }

display_text::HeaderGauges NewHeader::Gauges() {
  // Filled by position: sta comes before emo, in the places where the legacy header has gasoline
  // and ep.
  return {exp,
          exp_next,
          {hp, hp_max, hp_cure, hp_interval},
          {sta, sta_max, sta_cure, sta_interval},
          {emo, emo_max, emo_cure, emo_interval}};
}

Sequence NewHeader::ShowHeader() {
  exp_percent = bars::RatioOf(exp, exp_next);
  lvScore->SetScore(level);
  lvScore->SetLevelExp(exp_percent);

  const auto prepare = [](MiniGaugeRecover& gauge, int interval, int cure, int value, int maximum) {
    gauge.Object().SetActive(true);
    gauge.Init(interval, cure);
    gauge.SetPercentage(bars::RatioOf(value, maximum));
  };
  hpScore->Object().SetActive(true);
  // Must come before SetScoreWitMax, which reads the mark to choose red digits and to show the
  // healing picture.
  hpScore->SetAsHPGauge();
  prepare(*hpScore, hp_interval, hp_cure, hp, hp_max);
  prepare(*emScore, emo_interval, emo_cure, emo, emo_max);
  prepare(*stScore, sta_interval, sta_cure, sta, sta_max);

  // Each row takes two frames and is awaited before the next. The other two pass true, so their
  // digits stay white.
  co_await hpScore->Run(hpScore->SetScoreWitMax(hp, hp_max, is_fightable));
  co_await emScore->Run(emScore->SetScoreWitMax(emo, emo_max, true));
  co_await stScore->Run(stScore->SetScoreWitMax(sta, sta_max, true));
  scoreZeni->SetScore(gold);
  scoreKoban->SetScore(koban);
  co_await NextFrame();
}

// Changes the row alone; the field koban keeps its amount, and the next ShowHeader draws that.
void NewHeader::SetKoban(int amount) { scoreKoban->SetScore(amount); }

float NewHeader::GetHeaderHeight() const {
  const AnchoredRect& anchors = headerRect->Anchoring();
  // Anchors are fractions of the screen: from 0.9 to 1 on a height of 2000 makes 200 pixels.
  // Offsets from the anchors are not counted.
  return (anchors.anchorMax.y - anchors.anchorMin.y) * ScreenSize().y;
}

int NewHeader::GetDigit(int score) { return static_cast<int>(bars::DigitsOf(score).size()); }
