#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "foundation/records/json_utility.h"

// Records in text files. A path is given without its ".txt".
namespace JsonUtility {

// In the data folder.
std::filesystem::path ConvertLocalFilePath(std::string_view path);
// Among the files that ship with the game.
std::filesystem::path ConvertStreamingAssetsPath(std::string_view path);

// Without its byte-order mark; nothing when there is no such file.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// With a byte-order mark.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);
// Throws when there is no such built-in text.
std::string ReadResource(std::string_view path);

template <class T>
Shared<T> LoadFromFile(const std::filesystem::path& file) {
  const auto text = ReadTextFile(file);
  return text ? Deserialize<T>(*text) : nullptr;
}

template <class T>
Shared<T> LoadFromLocal(std::string_view path) {
  return LoadFromFile<T>(ConvertLocalFilePath(path));
}

template <class T>
Shared<T> LoadFromStreamingAssets(std::string_view path) {
  return LoadFromFile<T>(ConvertStreamingAssetsPath(path));
}

template <class T>
Shared<T> LoadFromResources(std::string_view path) {
  return Deserialize<T>(ReadResource(path));
}

template <class T>
void SaveToLocal(const T& record, std::string_view path) {
  const std::string text = Serialize(record, true);
  engine::Log::Info("SaveToLocal : {}", text);
  WriteTextFile(ConvertLocalFilePath(path), text);
}

template <class T>
void SaveToStreamingAssets(const T& record, std::string_view path) {
  WriteTextFile(ConvertStreamingAssetsPath(path), Serialize(record, true));
}

}  // namespace JsonUtility
