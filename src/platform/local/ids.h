#pragma once

#include <filesystem>
#include <string>

namespace platform {

// 32 hexadecimal digits from the system's source of randomness.
std::string RandomId();

// The id kept in `file`, made at first use. Throws std::system_error when it cannot be kept.
std::string LastingId(const std::filesystem::path& file);

}  // namespace platform
