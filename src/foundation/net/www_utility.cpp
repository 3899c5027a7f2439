/*
 * Fetches an address, with a limited number of tries, and hands the final reply to a callback
 * once.
 */
#include "foundation/net/www_utility.h"

#include "engine/sequence/fetch.h"

namespace WWWUtility {
namespace {

constexpr float kSecondsBetweenTries = 1;

Sequence Try(platform::HttpRequest request, Callback callback, int tries) {
  WebReply reply{.error = "Not sent"};
  while (tries > 0) {
    reply = co_await Fetch(request);
    if (reply.error.empty()) break;
    // The count goes down inside this call: with two tries, two failures log 1 and then 0 retries
    // left. The wait below follows the last failure too, so the callback comes a second after it.
    Log::Warning("WWWUtility failed: {} retries left: {}", reply.error, --tries);
    co_await Seconds(kSecondsBetweenTries);
  }
  callback(reply);
}

}  // namespace

Sequence GetWWW(std::string url, Callback callback, int tries) {
  Log::Info("[GetWWW] {}", url);
  co_await Try({.url = url}, callback, tries);
}

Sequence GetWWW(std::string url, platform::Fields form, platform::Fields headers, Callback callback, int tries) {
  Log::Info("[GetWWWForm] {}", url);
  platform::HttpRequest request{.url = url};
  if (!form.empty() && !headers.empty()) request = {.url = url, .form = form, .headers = headers};
  co_await Try(request, callback, tries);
}

}  // namespace WWWUtility
