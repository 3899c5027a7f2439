/*
 * Unpacks a zip from memory into a map from names to contents, and lets a Pack read its files from
 * there. FromBytes drives this in order: open, extract each entry within a shared limit, then
 * check the pack's index against the map. Each step throws on bad input, and FromBytes alone turns
 * that into null and a reason. Lookups go straight to the pack.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <array>
#include <map>
#include <set>

#include "engine/assets/pack.h"
#include "engine/base/error.h"

namespace engine {
namespace {

constexpr zip_int64_t kMostFiles = 4096;
constexpr std::size_t kMostBytes = 64 << 20;  // Of all files, unpacked.
constexpr std::size_t kChunkBytes = 16 << 10;

// Names are only ever keys here: nothing of a bundle is written to disk.
using Files = std::map<std::string, std::string>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads from `bytes` without a copy, so the string has to outlive it.
Archive Open(const std::string& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (!archive) {
    // An archive that opens takes over its source; one that fails leaves it to the caller. Freeing
    // null does nothing.
    zip_source_free(source);
    throw Failure("it is no zip file");
  }
  return archive;
}

// Read to its end, where the checksum is tested, and without believing the size that the archive gives.
std::string Extract(zip_t* archive, zip_int64_t index, std::size_t mostBytes) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) throw Failure("a file cannot be opened");
  std::string bytes;
  std::array<char, kChunkBytes> chunk;
  // Zero means the end and stops the loop. Errors are negative, which counts as true, so they
  // reach the test inside.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw Failure("a file is damaged");
    bytes.append(chunk.data(), count);
    // Tested after every chunk, so a tiny entry that unpacks to a huge one is stopped at most one
    // chunk past the limit.
    if (bytes.size() > mostBytes) throw Failure("it is too large");
  }
  return bytes;
}

Files Unzip(const std::string& bytes) {
  const Archive archive = Open(bytes);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMostFiles) throw Failure("it has too many files");
  Files files;
  std::size_t room = kMostBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    // The name as it is stored, with no change of encoding, so the pack's index must spell it with
    // the same bytes.
    const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    if (!name) throw Failure("a file has no name");
    // `room` is what is left for all files together: after one of 24 MiB, the next may take 40.
    // Extract throws beyond that, so the subtraction cannot wrap below zero. A repeated name keeps
    // the later contents, though both count.
    room -= (files[name] = Extract(archive.get(), index, room)).size();
  }
  return files;
}

std::shared_ptr<Pack> PackOf(const std::shared_ptr<const Files>& files) {
  // The reader shares ownership of the map, which therefore lives as long as the pack can ask for
  // files.
  auto pack = std::make_shared<Pack>([files](const std::string& name) {
    const auto found = files->find(name);
    return found == files->end() ? std::nullopt : std::optional(found->second);
  });
  // Each asset has a file of its own, or a small bundle could fill the memory with copies of one.
  std::set<std::string> used;
  for (const auto& name : pack->Files()) {
    if (!files->contains(name)) throw Failure("a file that its index names is missing");
    if (!used.insert(name).second) throw Failure("its index names a file twice");
  }
  return pack;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::string* error) {
  try {
    // A Bundle comes into being only after everything has been unpacked and the index checked.
    return std::make_shared<Bundle>(PackOf(std::make_shared<const Files>(Unzip(bytes))));
  } catch (const std::exception& failure) {
    if (error) *error = fmt::format("Not a bundle: {}", failure.what());
    return nullptr;
  }
}

std::vector<std::string> Bundle::AssetNames() const { return pack_->AssetNames(); }

std::vector<std::string> Bundle::TemplateNames() const { return pack_->TemplateNames(); }

Sprite Bundle::FindSprite(std::string_view name) const { return pack_->FindSprite(name); }

std::shared_ptr<const AudioClip> Bundle::FindClip(std::string_view name) const { return pack_->FindClip(name); }

Template<> Bundle::FindTemplate(std::string_view name) const { return pack_->FindTemplate(name); }

std::vector<Sprite> Bundle::PicturesOf(std::string_view templateName) const { return pack_->PicturesOf(templateName); }

}  // namespace engine
