#pragma once

#include <array>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/base/json.h"
#include "foundation/core/managed_update.h"
#include "shell/bars/display_text.h"
#include "shell/bars/screen_texture.h"

class Footer;
class Settings;
class SoundBGM;

// The oldest header: a level dial, the level, both purses and three recovering gauges, all drawn from built-in
// textures at pixel rectangles, scaled to the screen's width from a width of 640. Nothing feeds it in the game; the
// debug scene "LegacyHeader" does.
namespace legacy_header {

class Gauge;
class HitPointGauge;
class LvGauge;
class LvScore;
class Score;

inline constexpr float kDesignWidth = 640;

class Header : public Component {
 public:
  Ref<LvGauge> lvGauge;
  Ref<LvScore> scoreLevel;
  Ref<Score> scoreZeni;
  Ref<Score> scoreKoban;
  Ref<HitPointGauge> gaugeObj1;
  Ref<Gauge> gaugeObj2;
  Ref<Gauge> gaugeObj3;
  Ref<SoundBGM> bgm;
  Ref<Footer> footer;

  std::string display_name;
  std::string bgm_type;
  bool is_header = false;
  bool is_footer = false;
  bool is_war = true;
  bool is_fightable = true;
  bool mustReloadOnForeground = false;
  bool is_ui_change = false;
  int gold = 0, koban = 0, level = 0;
  int exp = 1, exp_next = 1;
  float exp_percent = 1;
  int full_recovery_time = 0, full_ep_recovery_time = 0, gasoline_full_recovery_time = 0;
  // Gauge 1 is hit points, 2 gasoline, 3 ep.
  int gauge1 = 0, gauge2 = 0, gauge3 = 0;
  int gauge1_max = 0, gauge2_max = 0, gauge3_max = 0;
  int gauge1_cure = 0, gauge2_cure = 0, gauge3_cure = 0;
  int gauge1_interval = 0, gauge2_interval = 0, gauge3_interval = 0;

  void SetDisplaySettingInfo(const std::string& info);

  // Screen width / 640 while the header shows, else 0: the widgets scale their rectangles by it.
  float GetHeaderRatio() const;
  float GetHeaderHeight() const;
  float GetFooterHeight() const;
  static int GetDigit(int score);
  static Sprite GetTexture(std::string_view path);
  const Sprite& GetNumberTextureWhite(int digit);
  const Sprite& GetNumberTextureRed(int digit);
  // White for a purse, or while the player may fight.
  const Sprite& GetNumberTexture(int digit, bool is_coin);
  // Makes the slot's object and texture under `row` when it has none.
  void SetNumberTexture(Ref<SceneObject>& slot, SceneObject& row, int digit, bool is_coin);
  static void InitLevelTexture(SceneObject& base, SceneObject& needle);
  bool isHeader() const { return is_header; }
  bool isFooter() const { return is_footer; }
  bool isFightable() const { return is_fightable; }
  void SetVisible(bool) {}

 private:
  void ReadFull(const engine::Json& json);
  void ReadBattle(const engine::Json& json);
  void ReadGauges(const engine::Json& json);
  display_text::HeaderGauges Gauges();
  void Show();

  std::array<Sprite, 10> numberTexturesWhite;
  std::array<Sprite, 10> numberTexturesRed;
};

// Finds the header on the scene object named "Header".
Ref<Header> FindHeader();

// A row of digit pictures drawn leftward from its own rectangle, which is in screen pixels and not scaled.
class Score : public ManagedUpdateBehavior {
 public:
  int _digit = 0;
  bool _start = false;
  int max = 0;
  std::string _label;
  int _score = 0;
  bool _isGauge = false;  // The row belongs to a gauge, whose maximum shifts it.
  bool _isDebug = false;
  std::array<Ref<SceneObject>, 10> _scores;
  Ref<Header> _header;
  Ref<Settings> _config;
  Inset _inset;  // The row's own rectangle.

  bool SetScore(int score);
  // 10 digits, least significant first; all 0 for 0 or less.
  static std::array<int, 10> ConvertScore(int score);
  Ref<SceneObject> GetScoreGO(int i) const { return _scores.at(i); }
  void UpdateMe() override { Redraw(); }

 protected:
  void OnStart() override { StartOnce(); }
  virtual bool IsCoin() const { return true; }

 private:
  void StartOnce();
  void Redraw();
};

// The hit points' rows, red while the player may not fight.
class HitPointScore : public Score {
 public:
  bool _isWhite = false;

 protected:
  bool IsCoin() const override { return _isWhite; }
};

// The slash between a gauge's value and its maximum.
class ScoreSlash : public ManagedUpdateBehavior {
 public:
  bool _isDebug = false;
  Inset _offsetRect;
  bool _isHitPoint = false;
  Ref<Settings> _config;
  Ref<Header> _header;
  Ref<Gauge> _gauge;
  Ref<HitPointGauge> _hpGauge;
  Ref<ScreenTexture> _texture;
  Ref<Score> scoreMax;  // The sibling "ScoreMax".
  bool isWhite = true;

  void Redraw();
  void UpdateMe() override { Redraw(); }

 private:
  void OnStart() override;
  void StartOnce();

  bool hasStarted_ = false;
};

// Scales a screen texture's design rectangle with the header, every frame.
class Scale : public Component {
 public:
  bool isEnabled = true;
  bool _isDebug = false;
  Inset _offsetRect;
  Ref<Header> _header;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<ScreenTexture> texture_;
};

// The small bar under a gauge that fills once per recovery step: a left piece, a body and a right piece.
class MiniGauge : public ManagedUpdateBehavior {
 public:
  int _gauge_no = 0;
  float _gauge_percent = 0;  // 0 to 100.
  float _gauge_width_max = 47;
  Ref<Header> _header;

  void SetGaugePercent(float percent);
  void Hide();
  void Show();
  void UpdateMe() override;

 private:
  void OnStart() override;
  void SwitchTextures(bool on);

  Ref<ScreenTexture> left_;
  Ref<ScreenTexture> body_;
  Ref<ScreenTexture> right_;
};

class Gauge : public Component {
 public:
  int _gauge_no = 0;
  float gaugeBarMax = 0;
  int gauge_value = 0;
  int gauge_max = 0;
  // Only the per-frame form of the recovery counts with these.
  float count_time = 0;
  float delta_time = 0;
  int current_time = -1;  // The whole second of game time last counted.
  int cure_value = 6;
  int interval = 10;
  int full_cure_time = 0;
  Ref<Header> _header;
  Ref<MiniGauge> _mini_gauge;
  Ref<Score> _score;
  Ref<Score> _scoreMax;
  Ref<ScoreSlash> _slash;
  Ref<ScreenTexture> _bar;
  Ref<ScreenTexture> _right;
  Inset _offset_rect;
  Inset _offset_rect_right;
  float _offset_x = 0;
  bool isHealing = false;

  void SetGaugeMax(int value);
  void SetGaugeValue(int value);
  int GetGaugeMax() const { return gauge_max; }
  int GetGaugeValue() const { return gauge_value; }
  void SetCureValue(int value) { cure_value = value; }
  void SetInterval(int value) { interval = value; }
  virtual void SetFullCureTime(int seconds);
  float GetGaugePercent() const;
  // The per-frame form of the recovery that the sequence replaced, kept for callers of the older header.
  void Gauging();

 protected:
  void OnStart() override;
  virtual void PrepareStart() {}
  virtual void TakeDefaults();
  virtual void BeforeDraw() {}
  virtual void OnFull() {}

 private:
  void Step();
  void DrawBar();
  Sequence Recover();
};

class HitPointGauge : public Gauge {
 public:
  Ref<SceneObject> _healing;
  bool deathRecovery = false;
  bool isFightable = true;

  void SetIsFightable(bool flag);
  void SetFullCureTime(int seconds) override;
  void TriggerUpdateScore();

 protected:
  void PrepareStart() override;
  void TakeDefaults() override {}
  void BeforeDraw() override;
  void OnFull() override { isFightable = true; }
};

// The dial's face.
class LvBase : public Component {
 public:
  Ref<Header> _header;
  Ref<ScreenTexture> _texture;

 private:
  void OnLateUpdate() override;
};

// The dial's needle, turned around its middle from 20 degrees at none to -107 at a full bar.
class LvGauge : public Component {
 public:
  Ref<Settings> _config;
  Ref<Header> _header;
  float x = -50;
  float y = -55;
  float percent = 0;
  float diameter = 146;
  float rotAngle = 20;
  float rotAngleStart = 20;
  float rotAngleEnd = -107;
  Vec2 pivotPoint{0};
  Ref<ScreenTexture> texture;

  void SetPercent(float value) { percent = value; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;
};

// The level, centred on the dial's left.
class LvScore : public Component {
 public:
  Ref<Settings> _config;
  Ref<Header> _header;
  Ref<ScreenTexture> _texture;
  int _score = 0;

  void SetScore(int score) { _score = score; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  std::array<Ref<ScreenTexture>, 10> digits_;
};

// Marks the level's object; it only says that it has started.
class Level : public Component {
 private:
  void OnStart() override;
};

}  // namespace legacy_header
