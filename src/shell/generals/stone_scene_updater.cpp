#include "shell/generals/stone_scene_updater.h"

#include "engine/input/input.h"
#include "foundation/core/shell_link.h"
#include "gear/common/avatar_display_controller.h"
#include "shell/generals/general_list.h"
#include "shell/generals/stone_api_manager.h"
#include "shell/generals/stone_grant_button.h"

namespace General {

constexpr std::string_view kGeneralPage = "/general";

void StoneSceneUpdater::OnStart() { clsApiManager->StartStonesScene(); }

void StoneSceneUpdater::OnUpdate() {
  if (!Input::KeyPressed(Key::Back)) return;
  if (!generalList->Object().IsActiveSelf()) return MoveToGeneralPage();
  generalList->Hide();
  grantPopup->ResetData();
}

void StoneSceneUpdater::InitScene(const Shared<Response::StoneGrant>& reply) {
  initSceneInfo = reply;
  grantPopup->SetData(reply);
  grantPopup->ReturnedFromAPI();
  ShellLink::HeaderInfo() = reply->common ? reply->common->display_setting_info : nullptr;
  if (!reply->general) return;
  avatar->ChangeAvatar(reply->general->avatar_url);
  avatar->ChangeBackground(reply->general->bg_url);
  avatar->ChangeFrame(reply->general->frame_url);
}

void StoneSceneUpdater::OnRefused() {
  grantPopup->ResetData();
  grantPopup->ReleaseUIBlock();
  if (initSceneInfo) generalList->SetData(*initSceneInfo);
}

void StoneSceneUpdater::ShowGeneralList() {
  if (initSceneInfo) generalList->SetData(*initSceneInfo);
  generalList->Show();
}

void StoneSceneUpdater::MoveToGeneralPage() { ShellLink::ReturnToMain(std::string(kGeneralPage)); }

}  // namespace General
