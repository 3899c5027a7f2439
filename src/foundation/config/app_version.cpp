#include "foundation/config/app_version.h"

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  AppVersion version;
  for (const std::string& piece : engine::Split(text, ".")) {
    const auto number = engine::TryParseInt(piece);
    if (!number || *number < 0) return std::nullopt;
    version.components.push_back(*number);
  }
  if (version.components.size() < 2 || version.components.size() > 4) return std::nullopt;
  return version;
}

std::string AppVersion::ToString() const { return engine::Join(components, "."); }
