#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Names and values in the order in which they are sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;             // Anything but http and https fails.
  std::optional<Fields> form;  // With a form it is a POST, else a GET.
  Fields headers;              // Control characters are dropped from the values.
  float timeoutSeconds = 30;   // Of silence, in real time.
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  // Empty on success; tells of a transport failure or an error status.
};

// A request under way, to be polled. Dropping it abandons the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;
  virtual float Progress() const = 0;  // Of the download, 0 to 1.
  virtual const HttpResponse& Response() const = 0;
};

// Sends requests. None is done before the next frame.
class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace platform
