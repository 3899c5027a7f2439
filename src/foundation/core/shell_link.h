#pragma once

#include <functional>
#include <string>

#include "foundation/records/absent.h"

namespace NetworkData {
struct HeaderInfo;
}

// What the subsystems below the shell share with it, for the whole run.
namespace ShellLink {

// The page that the next visit to "Main" opens in place of the start page; empty for none.
std::string& LoadPage();
// Sets that page and loads "Main".
void ReturnToMain(std::string page);

// What the native header shows; absent until the first record arrives.
Shared<NetworkData::HeaderInfo>& HeaderInfo();

// Asks the push service for this device's id. The composition sets it.
std::function<std::string()>& PushIdentifier();

}  // namespace ShellLink
