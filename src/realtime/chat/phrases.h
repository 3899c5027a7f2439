#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/absent.h"

// The first everyday phrase, which is the only one that the tutorial allows.
inline constexpr std::string_view kGreeting = "こんにちは〜";

std::vector<std::string> EverydayPhrases();
std::vector<std::string> StrategyPhrases();

// One of the player's own set phrases.
struct FreeChat {
  std::string message;
};

// The reply that lists them.
struct FreeChatObject {
  Records<FreeChat> freeChat;
};
