#include "shell/pages/page_command.h"

#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/text/strings.h"
#include "shell/pages/page_address.h"

using namespace engine;

std::optional<PageCommand> PageCommand::Parse(std::string_view message) {
  const auto colon = message.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return PageCommand{std::string(message.substr(0, colon)), std::string(message.substr(colon + 1))};
}

PageArguments PageCommand::Arguments() const {
  PageArguments arguments;
  if (argumentText.empty() || argumentText == "blank" || argumentText == "ios-log") return arguments;
  for (const std::string& pair : Split(argumentText, ";")) {
    const auto pieces = Split(pair, "=");
    if (pieces.size() < 2 || !arguments.emplace(pieces[0], UrlDecode(pieces[1])).second) {
      Log::Warning("Failed to parse args {}({})", PageAddress::Masked(argumentText), name);
      break;
    }
  }
  return arguments;
}

bool PageCommand::IsClosing() const {
  return name == "close" || name == "sceneto" || (name == "kesto" && argumentText == "close");
}

bool PageCommand::IsAllowedFrom(std::string_view origin, std::string_view apiHost) const {
  if (origin.empty()) return IsAnswerOfTheView();
  const auto isApiHostOver = [&](std::string_view scheme) {
    return SameOrigin(origin, fmt::format("{}://{}", scheme, apiHost));
  };
  return isApiHostOver("http") || isApiHostOver("https") || IsClosing() || name == "url";
}
