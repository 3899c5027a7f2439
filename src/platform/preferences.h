#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Typed values by key in one owner-only file. Every change is on disk, whole, before the call returns.
// Reading a key that is absent or of another type gives the fallback.
class Preferences {
 public:
  // A damaged file is set aside under another name and reported to `warn`, as is a failed write.
  Preferences(std::filesystem::path file, std::function<void(const std::string&)> warn);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  std::vector<bool> GetBools(std::string_view key, std::vector<bool> fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBools(std::string_view key, std::vector<bool> value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string, std::vector<bool>>;

  void Set(std::string_view key, Value value);
  void Load();
  void Save() const;

  std::filesystem::path file_;
  std::function<void(const std::string&)> warn_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
