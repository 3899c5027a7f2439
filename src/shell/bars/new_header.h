#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/json.h"
#include "engine/prelude.h"
#include "shell/bars/display_text.h"

class MiniGaugeRecover;
class NewHeader;
class NumberTextures;
class SoundBGM;
class Webview;

// The level in digit pictures over a dial that turns with the experience.
class NewLvScore : public Component {
 public:
  std::vector<Ref<Image>> display;  // Three slots, from the left.
  Ref<SceneObject> levelGauge;      // The dial, turned about the screen's axis.
  Ref<NumberTextures> textMan;
  Ref<NewHeader> _header;
  int _score = 0;
  float newExp = 340;  // The dial's last target, in degrees.

  void SetScore(int score);
  void SetLevelExp(float percent);
};

// An amount in digit pictures that rolls in; amounts set meanwhile follow one after the other.
class NewScore : public Component {
 public:
  std::vector<Ref<Image>> display;  // Slot 0 at the right end.
  Ref<NumberTextures> textMan;
  Ref<NewHeader> _header;
  int _score = 0;
  bool isIn = false;  // A roll-in is running.

  void SetScore(int score);

 private:
  void OnDisable() override { isIn = false; }
  Sequence RefreshScore(int score);
  Sequence RefreshAfterTheRollIn(int score);
  void Put(std::size_t slot, const Sprite& picture);
};

// The older header. It reads the text of each page's record itself, page by page, plays the page's music, and shows
// the level with its dial, both purses rolling in, and three points that recover on the client.
class NewHeader : public Component {
 public:
  Ref<SoundBGM> bgm;
  Ref<NewLvScore> lvScore;
  Ref<NewScore> scoreZeni;
  Ref<NewScore> scoreKoban;
  Ref<MiniGaugeRecover> hpScore;
  Ref<MiniGaugeRecover> emScore;
  Ref<MiniGaugeRecover> stScore;
  Ref<SceneObject> headerRect;
  Ref<Webview> _webview;

  // What the texts so far have said; a key that a text lacks leaves its field alone.
  std::string display_name;
  std::string bgm_type;
  bool is_header = false;
  bool is_footer = false;
  bool is_fightable = true;
  int level = 0;
  int exp = 1;
  int exp_next = 1;
  float exp_percent = 1;
  int gold = 0;
  int koban = 0;
  int hp = 0, hp_max = 0, hp_cure = 0, hp_interval = 0;
  int emo = 0, emo_max = 0, emo_cure = 0, emo_interval = 0;
  int sta = 0, sta_max = 0, sta_cure = 0, sta_interval = 0;

  void SetDisplaySettingInfo(const std::string& info);
  void SetKoban(int koban);
  // Of its rectangle, shown or not.
  float GetHeaderHeight() const;
  static int GetDigit(int score);

  Sequence ShowHeader();
  void ParseJson(const Json& json);
  void ParseJsonBattle(const Json& json);
  void ParseJsonGauge(const Json& json);
  display_text::HeaderGauges Gauges();
};
