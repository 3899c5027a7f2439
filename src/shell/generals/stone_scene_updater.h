#pragma once

#include "engine/prelude.h"
#include "foundation/records/general_replies.h"

class AvatarDisplayController;

namespace General {

class GeneralList;
class StoneApiManager;
class StoneGrantButton;

// The generals screen's root: sends the first request and spreads every reply over the screen.
class StoneSceneUpdater : public Component {
 public:
  Ref<StoneApiManager> clsApiManager;
  Ref<StoneGrantButton> grantPopup;
  Ref<GeneralList> generalList;
  Ref<AvatarDisplayController> avatar;
  Shared<Response::StoneGrant> initSceneInfo;  // The last reply; absent until the first.

  void InitScene(const Shared<Response::StoneGrant>& reply);
  // The server has said no: the screen shows the last reply again, unlocked.
  void OnRefused();

  // For the screen's controls.
  void ShowGeneralList();
  void MoveToGeneralPage();

 private:
  void OnStart() override;
  // The back key closes the list, or else leaves for the generals' page.
  void OnUpdate() override;
};

}  // namespace General
