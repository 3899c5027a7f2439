#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Norvet::Sound {

using Clip = std::shared_ptr<const engine::AudioClip>;

namespace Utility {

// The path and the name with a "/" between them; empty without a name.
std::string MakeFullname(std::string_view path, std::string_view name);

// The built-in clip, else the one in the bundle that is named after it in lower case.
Clip LoadClip(std::string_view path, std::string_view name);

}  // namespace Utility

// The effect clips used last, so that a repeated effect is not loaded again.
namespace AudioClipCache {

inline constexpr std::size_t LIMIT_COUNT = 10;

struct Info {
  std::string name;  // The full name.
  Clip clip;
};

// Logs a clip that is nowhere, but not one whose bundle is only not on the device.
Clip LoadAndRegist(std::string_view path, std::string_view name);
Clip SearchClip(std::string_view path, std::string_view name);

// A name that is there already keeps its clip, and counts as used.
void Add(std::string_view path, std::string_view name, Clip clip);
void Remove(std::string_view path, std::string_view name);
void AllClear();
// From the least to the most recently used.
const std::vector<Info>& GetList();

}  // namespace AudioClipCache
}  // namespace Norvet::Sound
