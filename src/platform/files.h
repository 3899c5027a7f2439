#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes an owner-only file beside `file` and renames it, so that a reader finds all of it or none. Makes missing
// folders. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// A file's time of last use. It is set by hand, because some mounts never update it.
std::optional<std::chrono::system_clock::time_point> LastUsed(const std::filesystem::path& file);
void MarkUsed(const std::filesystem::path& file, std::chrono::system_clock::time_point when);

}  // namespace platform
