/*
 * Takes absolute addresses apart, compares their origins, and turns text into escaped form and
 * back. The readers consume a view from its front: the Take helpers return a piece and shorten the
 * caller's text, so the order of those calls decides what is accepted.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/strings.h"
#include "engine/text/utf16.h"
#include "platform/form.h"

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsVisibleAscii(char c) { return c > ' ' && c <= '~'; }

// The number that the whole text spells, without sign or blanks.
std::optional<std::uint16_t> Digits(std::string_view text, int base) {
  std::uint16_t value = 0;
  // The unsigned 16-bit target refuses a minus sign, and 65536 or empty text gives an error. "80a"
  // stops early, which the comparison of the ends catches.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Takes `prefix` and `digits` hexadecimal digits off the front of the text, if that is how it starts.
std::optional<std::uint16_t> TakeEscape(std::string_view& text, std::string_view prefix, std::size_t digits) {
  if (!text.starts_with(prefix) || text.size() < prefix.size() + digits) return std::nullopt;
  const auto value = Digits(text.substr(prefix.size(), digits), 16);
  // Shortened only on success, so that after a failed "%u" the caller can still try "%" on the
  // same text.
  if (value) text.remove_prefix(prefix.size() + digits);
  return value;
}

// Takes everything before the first of `stops` off the front of the text.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  // The stop itself stays in front, for the caller to see which one ended the piece. Without a
  // stop, the whole rest is taken.
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool IsScheme(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c == '+' || platform::IsUnreserved(c); });
}

int DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  // No written port equals -1, so Origin keeps any port of another scheme.
  return -1;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  return platform::EscapeBytes(text, [](char c) { return !platform::IsUnreserved(c); });
}

std::string PercentEncodeOnly(std::string_view text, std::string_view characters) {
  return platform::EscapeBytes(text, [characters](char c) { return characters.find(c) != npos; });
}

std::string PercentEncodeReserved(std::string_view text) { return PercentEncodeOnly(text, ":/?#[]@!$&'()*+,;=%"); }

std::string EncodeAddress(std::string_view address) {
  // "%" counts as visible, so an existing "%20" passes unchanged, where PercentEncode would escape
  // its "%" again.
  return platform::EscapeBytes(address, [](char c) { return !IsVisibleAscii(c); });
}

std::string EncodeForm(const platform::Fields& fields) { return platform::FormBody(fields); }

std::string UrlDecode(std::string_view text) {
  std::u16string units;
  std::string bytes;  // Those since the last "%u".
  while (!text.empty()) {
    if (const auto unit = TakeEscape(text, "%u", 4)) {
      // The bytes gathered so far come first, to keep the order. They are converted together
      // because one character may span several escapes, as in "%C3%A9".
      units += ToUtf16(bytes) + static_cast<char16_t>(*unit);
      bytes.clear();
    } else if (const auto byte = TakeEscape(text, "%", 2)) {
      bytes += static_cast<char>(*byte);
    } else {
      bytes += text.front() == '+' ? ' ' : text.front();
      text.remove_prefix(1);
    }
  }
  return ToUtf8(units + ToUtf16(bytes));
}

platform::Fields DecodeForm(std::string_view text) {
  platform::Fields fields;
  for (const std::string& pair : Split(text, "&")) {
    if (pair.empty()) continue;
    std::string_view rest = pair;
    const std::string_view name = TakeUntil(rest, "=");
    // Decoded only after splitting, so "%26" and "%3D" stay inside a value. "a=b=c" gives the
    // value "b=c", and a lone "a" an empty one.
    fields.emplace_back(UrlDecode(name), UrlDecode(rest.substr(rest.empty() ? 0 : 1)));
  }
  return fields;
}

std::optional<Url> Url::Parse(std::string_view text) {
  Url url;
  url.scheme = ToLower(TakeUntil(text, ":"));
  if (!IsScheme(url.scheme) || !text.starts_with("://")) return std::nullopt;
  text.remove_prefix(3);

  // Browsers read a backslash as a slash, so "http://a\@b" is on host a.
  std::string_view authority = TakeUntil(text, "/\\?#");
  if (const auto at = authority.rfind('@'); at != npos) authority.remove_prefix(at + 1);
  // In "[::1]" the colons belong to the host, while in "[::1]:8080" the last one starts the port.
  if (const auto colon = authority.rfind(':'); colon != npos && !authority.ends_with(']')) {
    url.port = Digits(authority.substr(colon + 1), 10);
    if (!url.port) return std::nullopt;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  url.host = ToLower(authority);

  url.path = TakeUntil(text, "?#");
  if (url.path.empty()) url.path = "/";
  if (text.starts_with('?')) url.query = TakeUntil(text, "#").substr(1);
  return url;
}

std::string Url::Origin() const {
  const std::string origin = scheme + "://" + host;
  return port && *port != DefaultPort(scheme) ? fmt::format("{}:{}", origin, *port) : origin;
}

bool SameOrigin(std::string_view a, std::string_view b) {
  const auto first = Url::Parse(a);
  const auto second = Url::Parse(b);
  return first && second && first->Origin() == second->Origin();
}

}  // namespace engine
