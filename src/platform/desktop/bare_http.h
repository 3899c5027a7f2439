#pragma once

#include <QByteArray>
#include <QUrl>
#include <memory>
#include <string>

#include "platform/http.h"

// What both of the desktop's ways of sending a request share, and the bare one.
namespace platform {

inline constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;
inline constexpr const char* kNotAWebAddress = "Not an http or https address";

// So that no name or value can add a line of its own.
QByteArray WithoutControlCharacters(std::string text);
bool IsWebAddress(const QUrl& url);
// As Qt's client words a failed status: "503 Service Unavailable".
std::string StatusError(int status, const QString& reason);

// Sends the request on a connection of its own, with the game's headers and only those that HTTP itself needs. Qt's
// client gives a request without a user agent the agent of a browser, and the game sends some without.
std::unique_ptr<HttpTransfer> SendBare(const HttpRequest& request);

}  // namespace platform
