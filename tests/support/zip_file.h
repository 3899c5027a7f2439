#pragma once

#include <map>
#include <string>

namespace support {

// The bytes of a zip of those files, by name: with an "index.json" among them, a bundle.
std::string ZipOf(const std::map<std::string, std::string>& files);

}  // namespace support
