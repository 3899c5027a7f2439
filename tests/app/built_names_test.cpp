#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "platform/files.h"
#include "sound/sound_names.h"
#include "support/folders.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources::FindClip;
using engine::Resources::FindSprite;
using engine::Resources::FindTemplate;
using engine::Resources::FindText;

using BuiltNames = GameTest;

// The folder that templates registered by the code live in, beside those of the content.
constexpr std::string_view kCodeTemplates = "Templates";

// How a string of the code names a built-in resource.
struct Use {
  std::string name;
  bool isPrefix = false;  // ends in "/", or has more added to it where it stands
  std::string where;
};

std::string WithoutLineComments(const std::string& source) {
  static const std::regex comment(R"((^|\s)//[^\n]*)");
  return std::regex_replace(source, comment, "$1");
}

// Every string of the sources whose first folder is one of `folders`.
std::vector<Use> NamesInSources(const std::set<std::string>& folders) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)"(\s*\))?(\s*\+)?)re");
  static const std::regex shape(R"(^([A-Z][A-Za-z0-9_]*)/[A-Za-z0-9_/{}.\-]*$)");
  std::vector<Use> uses;
  for (const auto& entry : fs::recursive_directory_iterator(support::SourceFolder() / "src")) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    const auto source = WithoutLineComments(platform::ReadFile(entry.path()).value());
    for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
      const std::string text = (*it)[1];
      std::smatch parts;
      if (!std::regex_match(text, parts, shape) || !folders.contains(parts[1])) continue;
      const bool continued = (*it)[3].matched;
      uses.push_back(
          {text, continued || text.ends_with('/'), fs::relative(entry.path(), support::SourceFolder()).string()});
    }
  }
  return uses;
}

// Of one kind ("images", "clips", "texts", "templates"), or of all.
std::vector<std::string> BuiltInNames(std::string_view only = {}) {
  const auto index =
      nlohmann::json::parse(platform::ReadFile(support::ContentFolder() / "builtin" / "index.json").value());
  std::vector<std::string> names;
  for (const auto& [kind, entries] : index.items()) {
    if (only.empty() || kind == only) {
      for (const auto& [name, file] : entries.items()) names.push_back(name);
    }
  }
  return names;
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A "{}" (a number or name put in by the code) stands for any text; a prefix may be followed by any.
std::regex PatternOf(const Use& use) {
  static const std::regex special(R"([.^$|()\[\]*+?\\])");
  std::string pattern = std::regex_replace(use.name, special, R"(\$&)");
  pattern = std::regex_replace(pattern, std::regex(R"(\{[^}]*\})"), ".+");
  return std::regex(pattern + (use.isPrefix ? ".*" : ""), std::regex::icase);
}

// A name is that of a resource, or of the folder of those that the code reads as a list.
bool Exists(const std::string& name, const std::vector<std::string>& names) {
  const auto folder = Lower(name + "/");
  return FindSprite(name) || FindClip(name) || FindText(name) || FindTemplate(name) ||
         std::ranges::any_of(names, [&](const auto& other) { return Lower(other).starts_with(folder); });
}

// A renamed or dropped picture, clip, text or template of the content fails here, not in a player's hands.
TEST_F(BuiltNames, EveryBuiltInNameThatTheCodeGivesIsBuilt) {
  options.buildType = "debug";  // whose tools have templates of their own
  Launch();
  const auto names = BuiltInNames();
  std::set<std::string> folders{std::string(kCodeTemplates)};
  for (const auto& name : names) folders.insert(name.substr(0, name.find('/')));

  const auto uses = NamesInSources(folders);
  ASSERT_GT(uses.size(), 100u) << "the sources were not read";
  for (const auto& use : uses) {
    const bool isPattern = use.isPrefix || use.name.find('{') != std::string::npos;
    if (!isPattern) {
      EXPECT_TRUE(Exists(use.name, names)) << use.where << " names \"" << use.name << "\", which is not built";
    } else if (!use.name.starts_with(kCodeTemplates)) {  // the code's own families are named from master data
      const auto pattern = PatternOf(use);
      EXPECT_TRUE(std::ranges::any_of(names, [&](const auto& name) { return std::regex_match(name, pattern); }))
          << use.where << " names the family \"" << use.name << "\", of which nothing is built";
    }
  }
  EXPECT_FALSE(log.Has("There is no built-in picture"));
}

// A template with a picture, clip or field that the game does not know counts as missing.
TEST_F(BuiltNames, EveryBuiltInTemplateIsUnderstoodInFull) {
  Launch();
  const auto templates = BuiltInNames("templates");
  ASSERT_FALSE(templates.empty());
  for (const auto& name : templates) EXPECT_TRUE(FindTemplate(name)) << name;
  EXPECT_FALSE(log.Has("has no field"));
}

// Each track is built in under "BGM/"; each sound effect is a bundle of type "se", named in lower case, that holds its
// clip.
TEST_F(BuiltNames, EverySoundHasItsClip) {
  Launch();
  for (int track = 0; track <= static_cast<int>(BGMNAmes::bgm_08); ++track) {
    const auto name = "BGM/" + std::string(ClipName(static_cast<BGMNAmes>(track)));
    EXPECT_TRUE(FindClip(name)) << name;
  }
  const auto folder = support::ContentFolder() / "bundles";
  std::map<std::string, std::string> types;
  for (const auto& entry : nlohmann::json::parse(platform::ReadFile(folder / "manifest.json").value())) {
    types[entry.at("name")] = entry.value("type", "object");
  }
  for (int number = 0;; ++number) {
    std::string_view clip;
    try {
      clip = ClipName(static_cast<SENames>(number));
    } catch (const std::exception&) {
      ASSERT_GT(number, 60) << "the effects stop early";
      break;
    }
    const auto bundleName = Lower(std::string(clip));
    ASSERT_EQ(types[bundleName], "se") << bundleName;
    const auto bundle = engine::Bundle::FromBytes(platform::ReadFile(folder / bundleName).value());
    ASSERT_TRUE(bundle) << bundleName;
    EXPECT_TRUE(bundle->FindClip(clip)) << bundleName << " lacks the clip " << clip;
  }
}

}  // namespace
