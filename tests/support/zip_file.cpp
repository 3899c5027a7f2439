/*
 * Builds the zip as a file in a temporary folder, which goes when the function returns its bytes.
 */
#include "support/zip_file.h"

#include <zip.h>

#include <stdexcept>

#include "platform/files.h"
#include "support/folders.h"

namespace support {

std::string ZipOf(const std::map<std::string, std::string>& files) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "files.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  if (!archive) throw std::runtime_error("Cannot create " + path.string());
  for (const auto& [name, bytes] : files) {
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  // libzip reads the buffers only on closing, so they must live until here and the file is read
  // afterwards.
  zip_close(archive);
  return platform::ReadFile(path).value();
}

}  // namespace support
