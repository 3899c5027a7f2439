#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

// Reading the text of a display-setting record as the older headers do: each key only when it is there, and each
// value in the form that the header expects, whatever the page wrote.
namespace display_text {

// A JSON object; a text that is none reads as an object without fields.
engine::Json Parse(const std::string& info);

const engine::Json* Field(const engine::Json& json, std::string_view key);
// A boolean, or a text that says "true".
bool AsBool(const engine::Json& value);
// A text, or a number in decimal.
std::string AsText(const engine::Json& value);
// A number, or a text of one, read as a float and cut toward zero.
int AsWhole(const engine::Json& value);

void ReadText(const engine::Json& json, std::string_view key, std::string& into);
void ReadFlag(const engine::Json& json, std::string_view key, bool& into);
void ReadWhole(const engine::Json& json, std::string_view key, int& into);
// Only the text "true" counts, as on the opening's pages.
void ReadFlagText(const engine::Json& json, std::string_view key, bool& into);

// Where a header keeps what a text says of one gauge that recovers over time.
struct RecoveringGauge {
  int& value;
  int& maximum;
  int& cure;
  int& interval;
};

// The experience and the three recovering gauges, as every generation of header reads them.
struct HeaderGauges {
  int& exp;
  int& expNext;
  RecoveringGauge hp;
  RecoveringGauge gasoline;
  RecoveringGauge ep;
};
void ReadGauges(const engine::Json& json, const HeaderGauges& into);

// A battle's header text: whether the player may fight (yes unless it says otherwise), then its gauges.
// A text that cannot be read is logged and leaves what was read before it.
void ReadBattle(const engine::Json& json, bool& isFightable, const HeaderGauges& gauges);

// The opening's pages carry their flags as texts and nothing else that a header shows.
bool IsOpeningPage(std::string_view displayName);
inline constexpr std::string_view kOpeningBattle = "/opening_battle/index";

// Where a header keeps what every display-setting text says first: the page's name, which bars it shows, its music.
struct DisplaySetting {
  std::string& displayName;
  bool& isHeader;
  bool& isFooter;
  std::string& bgmType;
};

// The part of a display-setting text that all older headers read alike: its common fields, then what its kind of
// page carries. The opening's pages carry their flags as texts, the opening battle a battle's header text (readBattle)
// and any other page the whole header (readFull).
void ReadDisplaySetting(const engine::Json& json, const DisplaySetting& into,
                        const std::function<void(const engine::Json&)>& readBattle,
                        const std::function<void(const engine::Json&)>& readFull);

inline std::string_view TrueFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace display_text
