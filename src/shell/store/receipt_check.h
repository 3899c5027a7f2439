#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

// The request that has the game server check a purchase and credit it.
platform::HttpRequest ReceiptRequest(const std::string& data, const std::string& signature);

// Its answer. What is missing or of the wrong type is absent.
struct ReceiptReply {
  static ReceiptReply Parse(std::string_view text);

  bool IsRefusal() const { return error > 1; }

  std::optional<double> error;
  std::optional<int> koban;     // The new balance.
  std::optional<double> price;  // In yen.
};
