#pragma once

#include <string>
#include <string_view>

// The value of an "Authorization" header in the HTTP Basic scheme.
std::string BasicAuthorization(std::string_view user, std::string_view password);
