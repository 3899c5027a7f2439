/*
 * Builds the form that asks the game server to check a purchase, and turns the JSON that comes
 * back into a typed reply. The platform setting decides which field carries the signature.
 */
#include "shell/store/receipt_check.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/text/numbers.h"
#include "foundation/config/settings.h"
#include "foundation/net/auth.h"

namespace {

constexpr std::string_view kCheckPath = "/in-app-purchase/check-bill";

// For a check that comes before the web view has told its own.
constexpr const char* kAndroidAgent =
    "Mozilla/5.0 (Linux; Android 5.0.1; SCL24 Build/LRX22C; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 "
    "Chrome/46.0.2490.76 Mobile Safari/537.36 quillmark-android";
constexpr const char* kIosAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 8_3 like Mac OS X) AppleWebKit/600.1.4 (KHTML, like Gecko) Mobile/12F70 "
    "quillmark-iphone";

}  // namespace

platform::HttpRequest ReceiptRequest(const std::string& data, const std::string& signature) {
  const bool isAndroid = Settings::Instance()->platform == Settings::Platform::android;
  const std::string url = Settings::Instance()->GetURL(kCheckPath);
  Log::Info("URL: {}", url);
  std::string agent = Auth::Instance()->GetUserAgent();
  if (agent.empty()) agent = isAndroid ? kAndroidAgent : kIosAgent;
  Log::Info("Purchase: User Agent {}", agent);

  platform::Fields form{
      {"uaction", "billingcb"},
      {"sandbox", "0"},
      {"device_id", Auth::Instance()->GetDeviceId()},
      {"", agent},
      {"data", isAndroid ? data : signature},
  };
  // On Android the purchase data fills "data" and the signature travels beside it here; elsewhere
  // the signature alone fills "data" and the data argument goes unused.
  if (isAndroid) form.emplace_back("xtra", signature);
  return {.url = url, .form = std::move(form), .headers = {{"User-Agent", agent}}};
}

ReceiptReply ReceiptReply::Parse(std::string_view text) {
  // With exceptions off, malformed text gives a value that is no object, so the reply comes back
  // with its fields absent. The value is not const because [] then adds a null for a missing key,
  // which fails the type tests below.
  Json json = Json::parse(text, nullptr, false);
  ReceiptReply reply;
  if (!json.is_object()) return reply;
  if (json["error"].is_number()) reply.error = json["error"].get<double>();
  if (json["koban"].is_number()) reply.koban = TruncateToInt(json["koban"].get<double>());
  if (json["koban_price"].is_string()) reply.price = TryParseDouble(json["koban_price"].get<std::string>());
  return reply;
}
