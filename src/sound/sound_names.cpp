/*
 * Turns the two sound enums into clip names by using an enumerator's value as an index into a
 * constant table.
 */
#include "sound/sound_names.h"

#include <array>

std::string_view ClipName(SENames effect) {
#define VEXA_NAME(name) #name,
  // Built from the list that also makes the enum, so the two cannot drift apart.
  static constexpr std::array kNames{VEXA_SOUND_EFFECTS(VEXA_NAME)};
#undef VEXA_NAME
  return kNames.at(static_cast<std::size_t>(effect));
}

std::string_view ClipName(BGMNAmes track) {
  // Kept in step with `BGMNAmes` by hand: `bgm_04` is 4 and finds the fifth entry.
  static constexpr std::array kNames{"BGM_007_wars_Master",
                                     "bgm_001_mypage_prepro",
                                     "bgm_002_battle_prepro",
                                     "bgm_003_bossbattle1_prepro",
                                     "bgm_04",
                                     "bgm_05",
                                     "bgm_06",
                                     "bgm_07",
                                     "bgm_08"};
  return kNames.at(static_cast<std::size_t>(track));
}
