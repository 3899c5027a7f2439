#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/core/managed_update.h"
#include "foundation/core/point_manager.h"

class SoundBGM;
class Webview;

// The newer header: level, name, clan, both purses, and three points that recover on the server's clock.
class RenewalHeader : public ManagedUpdateBehavior {
 public:
  using PointManager = Norvet::Common::PointManager;

  Ref<Slider> exp;
  Ref<Slider> hp;
  Ref<Slider> sta;
  Ref<Slider> emo;
  Ref<Text> level;
  Ref<Text> hpStats;
  Ref<Text> staStats;
  Ref<Text> emoStats;
  Ref<Text> koban;
  Ref<Text> zeni;
  Ref<Text> playerName;
  Ref<Text> guildName;
  Ref<Image> jobIcon;
  Ref<Image> guildRank;
  Ref<Image> gmRank;
  std::vector<Sprite> guildRankSprites;  // By clan rank id, from 1.
  Ref<Webview> _webview;                 // None in a scene without pages.
  Ref<SoundBGM> bgm;

  bool isInit = false;  // Recovery runs only once a record has been shown.
  std::unique_ptr<PointManager> clsHp;
  std::unique_ptr<PointManager> clsEp;
  std::unique_ptr<PointManager> clsSta;

  // Fills the header from the current record, which must exist.
  void SetHeader();
  // In plain digits, until the next record brings the server's format back.
  void SetKoban(int kobanGet);
  void SetTeamActive();
  // The device's local time now when the text is no date.
  static PointManager::ServerTime ParseRecoverTime(std::string_view strRecoverTime);
  void UpdateMe() override;

 private:
  void OnWake() override;
  void CreateMissingCounters();
};
