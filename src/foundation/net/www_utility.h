#pragma once

#include <functional>
#include <string>

#include "foundation/net/web_request_parameters.h"

// Requests outside the API's road, tried again a second after each failure. Run them on the caller's component. The
// callback gets the first success or the last failure; with no tries at all, a reply that holds only an error.
namespace WWWUtility {

using Callback = std::function<void(const WebReply&)>;

Sequence GetWWW(std::string url, Callback callback, int tries);
// A POST, unless the form or the headers are empty.
Sequence GetWWW(std::string url, platform::Fields form, platform::Fields headers, Callback callback, int tries);

}  // namespace WWWUtility
