/*
 * Holds typed values in a map and mirrors them in a JSON file. The constructor loads the file
 * once; after that, getters read only memory, and changes go through Save, which rewrites the
 * whole file. Each value is wrapped in an object whose key names its type, so that loading
 * restores the same variant alternative.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/files.h"

// The file is one JSON object: {"MUTE": {"int": 1}, "label": {"string": "..."}}.
namespace platform {
namespace {

using nlohmann::json;

// T selects the variant alternative, with no conversion: asking for an int where a float is held
// makes get_if return null, and so gives the fallback.
template <class T, class Values>
T Lookup(const Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

json Tagged(int value) { return {{"int", value}}; }
// JSON has no infinity and no NaN, so a float is kept as its bits.
json Tagged(float value) { return {{"floatBits", std::bit_cast<std::uint32_t>(value)}}; }
json Tagged(const std::string& value) { return {{"string", value}}; }
json Tagged(const std::vector<bool>& value) { return {{"bools", value}}; }

// Throws json::exception for anything that Tagged does not write.
template <class Value>
Value Untagged(const json& entry) {
  // An entry that is not an object contains none of these keys and falls through to the last line,
  // where at() throws.
  if (entry.contains("int")) return entry.at("int").get<int>();
  // 1.0f, for example, is stored as 1065353216 and comes back bit for bit.
  if (entry.contains("floatBits")) return std::bit_cast<float>(entry.at("floatBits").get<std::uint32_t>());
  if (entry.contains("bools")) return entry.at("bools").get<std::vector<bool>>();
  return entry.at("string").get<std::string>();
}

// Counts up so that an earlier damaged file is not overwritten: if "damaged-1" exists, the result
// ends in "damaged-2". A failed check counts as unused, which also ends the loop.
std::filesystem::path UnusedNameBeside(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code ignored;
    if (!std::filesystem::exists(name, ignored)) return name;
  }
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, std::function<void(const std::string&)> warn)
    : file_(std::move(file)), warn_(std::move(warn)) {
  // Load may call warn_, so it runs only after the members are set.
  Load();
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Lookup(values_, key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Lookup(values_, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Lookup(values_, key, std::string(fallback));
}

std::vector<bool> Preferences::GetBools(std::string_view key, std::vector<bool> fallback) const {
  return Lookup(values_, key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetBools(std::string_view key, std::vector<bool> value) { Set(key, std::move(value)); }

void Preferences::DeleteKey(std::string_view key) {
  // Deleting an absent key leaves the file untouched.
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

void Preferences::Set(std::string_view key, Value value) {
  // The new value replaces the old one even if its type differs.
  values_.insert_or_assign(std::string(key), std::move(value));
  Save();
}

void Preferences::Load() {
  std::error_code error;
  // No file yet is the normal first start and raises no warning.
  if (!std::filesystem::exists(file_, error)) return;
  try {
    // A file that cannot be read becomes empty text, which fails to parse and so is treated as
    // damaged.
    const json stored = json::parse(ReadFile(file_).value_or(""));
    for (const auto& [key, entry] : stored.get_ref<const json::object_t&>()) values_[key] = Untagged<Value>(entry);
  } catch (const json::exception&) {
    // Entries read before the bad one are dropped too, so a damaged file contributes nothing.
    values_.clear();
    const std::filesystem::path aside = UnusedNameBeside(file_);
    // Moving the file keeps its contents from being replaced by the next Save.
    std::filesystem::rename(file_, aside, error);
    warn_(error ? fmt::format("{} is damaged and cannot be set aside: {}", file_.string(), error.message())
                : fmt::format("{} is damaged and has been set aside as {}", file_.string(), aside.string()));
  }
}

void Preferences::Save() const {
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    stored[key] = std::visit([](const auto& held) { return Tagged(held); }, value);
  }
  // A failed write is only reported. The change stays in memory, and the next Save tries again
  // with the whole map.
  try {
    WriteFileAtomically(file_, stored.dump(1, ' ', false, json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    warn_(fmt::format("Cannot save {}", error.what()));
  }
}

}  // namespace platform
