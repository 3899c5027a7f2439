#pragma once

#include <string>
#include <string_view>

// Addresses that come from pages, or go to them.
namespace PageAddress {

// "http://" + host + path. No path can lead to another host.
std::string OnHost(std::string_view host, std::string_view path);

// Whether a page may have it opened: it has a scheme, and that is not one of files, scripts or inline data.
bool IsSafeToOpen(std::string_view address);

// For the log: any text, without the values of the login's credentials.
std::string Masked(std::string_view text);

}  // namespace PageAddress
