#pragma once

#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace engine {

// Splits text at its <color=...>, <size=...>, <b> and <i> tags into runs that start from the manner of `base`. A colour
// is a name, #rgb, #rgba, #rrggbb or #rrggbbaa. Whatever is no such tag, or closes nothing, is text; a tag left open
// lasts to the end.
std::vector<platform::TextRun> ParseRichText(std::string_view text, const platform::TextRun& base);

}  // namespace engine
