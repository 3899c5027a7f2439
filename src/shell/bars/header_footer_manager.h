#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/core/shell_link.h"

class Footer;
class NewHeader;
class RenewalFooter;
class RenewalHeader;

// Owns the two generations of bars above and below the pages: chooses which pair shows, and says how tall they are.
class HeaderFooterManager : public Component {
 public:
  // The current display settings, for every scene; absent until the first arrive.
  static Shared<NetworkData::HeaderInfo>& HeaderInfo() { return ShellLink::HeaderInfo(); }

  Ref<NewHeader> _oldHeader;
  Ref<Footer> _oldFooter;
  Ref<RenewalHeader> _newHeader;
  Ref<RenewalFooter> _newFooter;
  // Their vertical anchor spans are the bars' shares of the screen's height.
  Ref<SceneObject> oldHeaderRect;
  Ref<SceneObject> oldFooterRect;
  Ref<SceneObject> newHeaderRect;
  Ref<SceneObject> newFooterRect;

  bool isNewUI = false;  // Which pair the heights are measured on.
  bool isHeaderOn = false;
  bool isFooterOn = false;
  std::string updatedInfo;  // The text of the last record from a page, which the older header reads itself.
  bool mustReloadOnForeground = false;

  // Applies a page's record; `info` is its JSON text.
  void DisplayByIntent(Shared<NetworkData::HeaderInfo> headerInfo, std::string info);
  // Shows the pair of bars that the current record asks for, and fills it on the next update.
  void setCommon();
  void SetKoban(int koban);

  // In screen pixels, as the last record from a page asks; 0 for a bar that is off.
  float GetHeaderHeight();
  float GetFooterHeight();
  void SetIsNewUI();

  static void ChangeObject(SceneObject& object, bool isShow);
  void HideAll();
  void ShowAll();
  void HideAllOld();
  void ShowAllOld();
  void HideAllNew();
  void ShowAllNew();
  void HideOldHeader();
  void ShowOldHeader();
  void HideOldFooter();
  void ShowOldFooter();
  void HideNewHeader();
  void ShowNewHeader();
  void HideNewFooter();
  void ShowNewFooter();

 private:
  enum class Pair { Renewal, Older };

  void OnWake() override;
  void OnUpdate() override;
  void ShowChosen(Pair pair);
  float HeightOf(bool isOn, const Ref<SceneObject>& newRect, const Ref<SceneObject>& oldRect);

  std::vector<Pair> pendingSwitches_;
};
