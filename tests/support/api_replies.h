#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Replies of the game API, for a fake server to answer with.
namespace support {

// Both arguments are members of a JSON object, as in R"("amount": 3, "name": "x")".
inline std::string ApiSuccess(std::string_view payload = {}, std::string_view common = {}) {
  return fmt::format(R"({{{}{}"common": {{{}{}"success": true}}}})", payload, payload.empty() ? "" : ", ", common,
                     common.empty() ? "" : ", ");
}

inline std::string ApiRefusal(std::string_view code, std::string_view message) {
  return fmt::format(
      R"({{"common": {{"success": false, "error_data": {{"error_code": "{}", "error_message": "{}"}}}}}})", code,
      message);
}

}  // namespace support
