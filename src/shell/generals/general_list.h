#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/general_replies.h"
#include "gear/common/url_sprite_cache.h"

namespace General {

class GeneralButton;
class StoneApiManager;

// The list of generals to choose from, with the portraits it has fetched.
class GeneralList : public Component {
 public:
  Ref<StoneApiManager> clsApiManager;
  std::vector<Ref<GeneralButton>> list;  // Fixed in the scene; generals beyond the last are not shown.
  int currentlySelectedGeneral = 0;      // A general id; 0 until a reply names one.
  std::vector<Shared<Response::GeneralChara>> generalListData;  // In display order.

  // Fills the buttons in the order of `show_number`.
  void SetData(const Response::StoneGrant& reply);

  bool HasSprite(const std::string& url) const { return spriteStorage_.HasSprite(url); }
  Sprite GetSprite(const std::string& url) const { return spriteStorage_.GetSprite(url); }
  // When the cache is full, the portrait added last makes way, also among those of one fill.
  void SetSprite(const std::string& url, Sprite sprite) { spriteStorage_.SetSprite(url, std::move(sprite)); }
  void PlaySE();

  // Makes the general last picked the server's selected one.
  void ChangeGeneral();
  void Show();
  void Hide();
  void SelectGeneralById(int generalId) { currentlySelectedGeneral = generalId; }
  int GetCurrentGeneral() const { return currentlySelectedGeneral; }

 private:
  UrlSpriteCache spriteStorage_{UrlSpriteCache::Tie::lastAdded};
};

// One entry of the list: a general's portrait, the progress of its chapter, and whether it is the one picked.
class GeneralButton : public Component {
 public:
  Ref<GeneralList> _clsGeneralList;
  Ref<Button> generalButton;  // Its image shows the portrait.
  Ref<SceneObject> maxImage;
  Ref<SceneObject> scriptSelectCheck;
  Ref<Text> scriptNumber;
  Ref<Slider> scriptStoneGauge;
  Ref<class StoneGrantButton> popup;
  int generalId = 0;
  Shared<Response::GeneralChara> thisGenInfo;

  void SetData(const Shared<Response::GeneralChara>& general);
  // Picks this general and previews it in the grant panel.
  void Select();

 private:
  void OnStart() override;
  void ShowPortrait(const std::string& url);
};

}  // namespace General
