#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using PageArguments = std::map<std::string, std::string, std::less<>>;

// A message from a page to the game: "name:key=value;key=value", with URL-encoded values.
struct PageCommand {
  std::string name;
  std::string argumentText;

  // Splits at the first colon. A message without one is no command.
  static std::optional<PageCommand> Parse(std::string_view message);

  // A bad or repeated pair is logged and ends the reading; those before it count.
  PageArguments Arguments() const;
  // Whether the page asks to be hidden.
  bool IsClosing() const;
  // One of the two that the web view itself sends, not a page.
  bool IsAnswerOfTheView() const { return name == "UserAgent" || name == "AlertDialog"; }
  // The pages of `apiHost` may ask for anything, and the view itself (an empty origin) may give its two answers. Any
  // other site may only close itself or lead back to the game's pages.
  bool IsAllowedFrom(std::string_view origin, std::string_view apiHost) const;
};
