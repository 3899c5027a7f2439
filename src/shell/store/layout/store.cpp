/*
 * Builds the object "Purchase" with the confirmation dialog of the local test store. The dialog
 * starts hidden, and its two buttons and the back key all lead to StoreDialog::Answer, with true
 * for buying and false for leaving.
 */
#include "shell/store/layout/store.h"

#include "foundation/theme/theme.h"
#include "shell/pages/system_overlay.h"
#include "shell/store/store_dialog.h"

namespace {

void AddKobanFan(Ui panel) {
  // The side coins mirror each other, 72 to either side and turned by 22 degrees. The group ends
  // at 62 + 170 = 232, just above the product text at 240, so a taller fan would run into it.
  const Ui fan = panel.Group("Koban").Size(300, 170).Top(62);
  fan.Image("Glow", "Theme/Glow").Size(380, 230).Tinted(theme::kGold.WithAlpha(0.55f));
  fan.Image("Left", "Theme/Koban").Size(128, 128).At(-72, -14).Rotated(22);
  fan.Image("Right", "Theme/Koban").Size(128, 128).At(72, -14).Rotated(-22);
  fan.Image("Middle", "Theme/Koban").Size(156, 156);
  fan.Image("Sparkle", "Theme/Sparkle").At(52, 54);
}

void BuildStoreDialog(SceneObject& parent) {
  const auto store = parent.Add<StoreDialog>();
  const auto modal = theme::Modal(parent, "StoreDialog", {640, 580}, "購入の確認");
  store->dialog = modal.root.Hidden();
  // The back key gives the same answer as the cancel button, so a purchase waiting for the player
  // is declined and not left open.
  modal.root.Add<SystemOverlay>()->onBack.Add(store, &StoreDialog::Answer, false);

  const Ui panel = modal.panel;
  AddKobanFan(panel);
  // Made without a text; the dialog holds the reference through which the product can be filled
  // in.
  store->product = panel.Text("Product", theme::kHeading.Sized(42).Plain()).Size(540, 60).Top(240);
  panel.Image("Divider", "Theme/Divider").Width(460).Top(306);
  panel.Text("Note", theme::kBody, "これはテスト用のストアです。\n実際のお金は一切かかりません。")
      .Size(540, 100)
      .Top(328);
  panel.Button("Cancel", "やめる", theme::kSecondary).Left(60).Bottom(48).OnClick(store, &StoreDialog::Answer, false);
  panel.Button("Buy", "購入する", theme::kPrimary).Right(60).Bottom(48).OnClick(store, &StoreDialog::Answer, true);
}

}  // namespace

Ref<Purchase> BuildPurchase(SceneObject& scene) {
  auto& object = scene.AddChild("Purchase");
  const auto purchase = object.Add<Purchase>();
  BuildStoreDialog(object);
  return purchase;
}
