/*
 * Reads display-setting texts into variables that the calling header owns. Parse makes the object,
 * the Read functions look up a key and convert its value, and a missing key generally leaves the
 * target untouched. ReadDisplaySetting reads the common fields first, since the page's name
 * decides which reader handles the rest.
 */
#include "shell/bars/display_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/text/numbers.h"

namespace display_text {

using engine::Json;

namespace {

constexpr std::string_view kOpeningPages[] = {"/opening_start/load", "hero/title/", "/opening_start/index/",
                                              "/opening_start/start", "/opening_start/present"};

}  // namespace

// Valid JSON of another kind, such as "[1]", also gives an empty object, but without the warning.
Json Parse(const std::string& info) {
  try {
    if (Json parsed = Json::parse(info); parsed.is_object()) return parsed;
  } catch (const std::exception& error) {
    engine::Log::Warning("Display settings are no JSON object: {}", error.what());
  }
  return Json::object();
}

// The pointer leads into json, so it must not be used after json is changed or destroyed.
const Json* Field(const Json& json, std::string_view key) {
  const auto found = json.find(key);
  return found == json.end() ? nullptr : &*found;
}

// Apart from a boolean true, only the exact text "true" counts; "True" and 1 read as false.
bool AsBool(const Json& value) { return value.is_boolean() ? value.get<bool>() : value == "true"; }

std::string AsText(const Json& value) {
  // Strings are taken out first because dump() would keep their quotes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  if (value.is_number()) return engine::FloatText(value.get<float>());
  return value.dump();
}

// "12.9" gives 12 and -3.7 gives -3. Whole numbers up to 16777216 pass through the float exactly.
// A null, an array or an object throws, which ReadBattle catches.
int AsWhole(const Json& value) {
  const float number = value.is_string() ? engine::ParseFloat(value.get<std::string>()) : value.get<float>();
  return engine::TruncateToInt(number);
}

void ReadText(const Json& json, std::string_view key, std::string& into) {
  if (const Json* value = Field(json, key)) into = AsText(*value);
}
void ReadFlag(const Json& json, std::string_view key, bool& into) {
  if (const Json* value = Field(json, key)) into = AsBool(*value);
}
void ReadWhole(const Json& json, std::string_view key, int& into) {
  if (const Json* value = Field(json, key)) into = AsWhole(*value);
}
void ReadFlagText(const Json& json, std::string_view key, bool& into) {
  if (const Json* value = Field(json, key)) into = *value == "true";
}

void ReadGauges(const Json& json, const HeaderGauges& into) {
  ReadWhole(json, "exp", into.exp);
  ReadWhole(json, "next_exp", into.expNext);
  // The keys are built from the gauge's name: "hp" reads hp, max_hp, hp_cure_volume and
  // hp_interval.
  const auto read = [&json](const std::string& name, const RecoveringGauge& gauge) {
    ReadWhole(json, name, gauge.value);
    ReadWhole(json, "max_" + name, gauge.maximum);
    ReadWhole(json, name + "_cure_volume", gauge.cure);
    ReadWhole(json, name + "_interval", gauge.interval);
  };
  read("hp", into.hp);
  read("gasoline", into.gasoline);
  read("ep", into.ep);
}

void ReadBattle(const Json& json, bool& isFightable, const HeaderGauges& gauges) {
  engine::Log::Info("Header.ParseJsonBattle: {}", json.dump());
  try {
    const Json* fightable = Field(json, "fightable");
    // Unlike the other fields, a missing key here resets the value, to true. It is read before the
    // gauges, so it stands even if one of them throws.
    isFightable = fightable ? *fightable == "yes" : true;
    ReadGauges(json, gauges);
  } catch (const std::exception&) {
    engine::Log::Error("ParseJsonBattle error");
  }
}

void ReadDisplaySetting(const Json& json, const DisplaySetting& into,
                        const std::function<void(const Json&)>& readBattle,
                        const std::function<void(const Json&)>& readFull) {
  ReadText(json, "display_name", into.displayName);
  ReadFlag(json, "header_display", into.isHeader);
  ReadFlag(json, "footer_display", into.isFooter);
  ReadText(json, "bgm_type", into.bgmType);
  engine::Log::Info("display_name: {}", into.displayName);

  if (IsOpeningPage(into.displayName)) {
    // Read again by the stricter rule: a boolean true, accepted by ReadFlag above, becomes false
    // on these pages.
    ReadFlagText(json, "header_display", into.isHeader);
    ReadFlagText(json, "footer_display", into.isFooter);
    ReadText(json, "bgm_type", into.bgmType);
  } else if (into.displayName == kOpeningBattle) {
    readBattle(json);
  } else {
    readFull(json);
  }
  engine::Log::Info("SetDisplaySettingInfo() -> header: {}, footer: {}, bgm: {}", TrueFalse(into.isHeader),
                    TrueFalse(into.isFooter), into.bgmType);
}

bool IsOpeningPage(std::string_view displayName) {
  // Names must match in full; a longer path that starts with one of them does not count.
  return std::ranges::find(kOpeningPages, displayName) != std::end(kOpeningPages);
}

}  // namespace display_text
