/*
 * Maps short names to .txt files in the data or built-in folder and moves whole texts between disk
 * and memory. Reading strips the byte-order mark that writing puts in front, so a saved text comes
 * back unchanged. A missing file is an ordinary result, while a file that exists but cannot be
 * read throws.
 */
#include "foundation/records/json_files.h"

#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/files.h"

namespace JsonUtility {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The ending is appended, never substituted: "map.v2" becomes "map.v2.txt". A path may contain
// subfolders.
std::filesystem::path TextFileIn(const std::filesystem::path& folder, std::string_view path) {
  return fmt::format("{}/{}.txt", folder.string(), path);
}

}  // namespace

std::filesystem::path ConvertLocalFilePath(std::string_view path) {
  return TextFileIn(engine::Platform().device.DataFolder(), path);
}

std::filesystem::path ConvertStreamingAssetsPath(std::string_view path) {
  return TextFileIn(engine::Platform().device.BuiltinFolder(), path);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  // Separates "not there" from "unreadable", so callers can treat absence as no record without
  // hiding a read failure.
  if (!std::filesystem::exists(file)) return std::nullopt;
  auto text = platform::ReadFile(file);
  if (!text) throw engine::Failure(fmt::format("Cannot read {}", file.string()));
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
  platform::WriteFileAtomically(file, fmt::format("{}{}", kByteOrderMark, text));
}

std::string ReadResource(std::string_view path) {
  auto text = engine::Resources::FindText(path);
  if (!text) throw engine::Failure(fmt::format("There is no built-in text {}", path));
  engine::Resources::UnloadUnused();
  return std::move(*text);
}

}  // namespace JsonUtility
