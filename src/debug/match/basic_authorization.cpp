/*
 * Builds the value of an HTTP Basic authorization header: user and password joined by a colon and
 * encoded as Base64.
 */
#include "debug/match/basic_authorization.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
  std::string encoded;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // Missing bytes of the last group count as zero, so the shifts below stay the same.
      group = (group << 8) | (i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // A group of n bytes gives n + 1 characters, then padding: "M" alone becomes "TQ==".
      encoded += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 0x3f] : '=';
    }
  }
  return encoded;
}

}  // namespace

std::string BasicAuthorization(std::string_view user, std::string_view password) {
  std::string credentials(user);
  credentials += ':';
  credentials += password;
  return "Basic " + Base64(credentials);
}
