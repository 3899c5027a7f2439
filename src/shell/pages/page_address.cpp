#include "shell/pages/page_address.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace PageAddress {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kSchemeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-.";
constexpr std::string_view kRefusedSchemes[] = {"file",       "filesystem", "qrc",  "view-source",
                                                "javascript", "vbscript",   "data", "blob"};

constexpr std::string_view kCredentials[] = {"device_id", "version_code"};
// An address inside a page's message is encoded once more.
constexpr std::string_view kEqualSigns[] = {"=", "%3D", "%3d"};
constexpr std::string_view kMask = "***";

void MaskValuesAfter(std::string_view label, std::string& text) {
  for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at)) {
    at += label.size();
    const auto end = std::min({text.find_first_of("&#;", at), text.find("%26", at), text.size()});
    text.replace(at, end - at, kMask);
  }
}

}  // namespace

std::string OnHost(std::string_view host, std::string_view path) {
  return fmt::format("http://{}{}{}", host, path.empty() || path.starts_with('/') ? "" : "/", path);
}

bool IsSafeToOpen(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = engine::ToLower(address.substr(0, colon));
  return scheme.find_first_of(kLetters) == 0 && scheme.find_first_not_of(kSchemeCharacters) == std::string::npos &&
         std::ranges::count(kRefusedSchemes, scheme) == 0;
}

std::string Masked(std::string_view text) {
  std::string masked(text);
  for (const auto key : kCredentials) {
    for (const auto sign : kEqualSigns) MaskValuesAfter(fmt::format("{}{}", key, sign), masked);
  }
  return masked;
}

}  // namespace PageAddress
