/*
 * Checks the URL helpers: encoding and decoding text and forms, splitting an address, and
 * comparing origins. Each test stands alone and compares literal strings.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, EachEncodingEscapesItsOwnCharacters) {
  const std::string text = "a b&c#%+~刀\n";
  EXPECT_EQ(PercentEncode(text), "a%20b%26c%23%25%2B~%E5%88%80%0A");
  EXPECT_EQ(PercentEncodeOnly(text, "&#"), "a b%26c%23%+~刀\n");
  // Escapes the marks that have a meaning in an address and leaves spaces, line breaks and other
  // scripts as they are.
  EXPECT_EQ(PercentEncodeReserved(text), "a b%26c%23%25%2B~刀\n");
  EXPECT_EQ(EncodeAddress(text), "a%20b&c#%+~%E5%88%80%0A");
  // Percent signs are left alone, so encoding twice changes nothing more.
  EXPECT_EQ(EncodeAddress(EncodeAddress(text)), EncodeAddress(text));
}

TEST(Url, AFormKeepsItsOrderAndReadsBack) {
  const platform::Fields fields{{"z", "1 + 1"}, {"a[]", "x=y&z"}, {"z", ""}};
  // Repeated names and empty values are kept in order. Spaces become plus signs, so a real plus
  // has to be escaped.
  EXPECT_EQ(EncodeForm(fields), "z=1+%2B+1&a%5B%5D=x%3Dy%26z&z=");
  EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
}

TEST(Url, DecodesBytesUnitsAndBrokenEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {"a+b%2Bc", "a b+c"},
      {"%e5%88%80%u5200刀", "刀刀刀"},
      {"%uD842%uDFB7", "𠮷"},
      {"%2541", "%41"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%u12%-1", "%zz%u12%-1"},
      {"%FFa%uD842", "\uFFFDa\uFFFD"},
  };
  for (const auto& [encoded, plain] : cases) EXPECT_EQ(UrlDecode(encoded), plain) << encoded;
}

TEST(Url, SplitsAnAddress) {
  // Scheme and host are lowered, and the user info and the fragment appear in none of the parts
  // checked.
  const Url url = Url::Parse("HTTP://me:pw@Game.Test:8080/a/b?x=1&to=/c?d#top").value();
  EXPECT_EQ(url.Origin(), "http://game.test:8080");
  EXPECT_EQ(url.path, "/a/b");
  EXPECT_EQ(url.query, "x=1&to=/c?d");
  EXPECT_EQ(Url::Parse("ws://[::1]").value().host, "[::1]");
  // The last port is above 65535.
  for (const char* bad : {"", "/top", "/to?http://a", "about:blank", "http://", "http://a:x", "http://a:70000"}) {
    EXPECT_FALSE(Url::Parse(bad)) << bad;
  }
}

TEST(Url, LookAlikesAreOfAnotherOrigin) {
  // Port 80 is what http implies, and case doesn't matter in a host.
  EXPECT_TRUE(SameOrigin("http://game.test", "http://GAME.test:80/top"));
  for (const char* other : {"https://game.test", "http://game.test:81", "http://game.test.evil",
                            "http://game.test@evil", "http://evil\\@game.test", "http://evil#@game.test", "null", ""}) {
    EXPECT_FALSE(SameOrigin("http://game.test", other)) << other;
  }
}

}  // namespace
}  // namespace engine
