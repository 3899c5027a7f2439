#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/battle_events.h"
#include "kits/skeleton/pixels.h"

class PlayerModel;

namespace skeleton {
class SkeletonRenderer;
}

// A whole-pixel pair.
struct IntVector2 {
  int x = 0;
  int y = 0;
};

// Where one slot's piece lies in a part's picture, and how it hangs.
struct ArmorSetting {
  std::string targetSkeletonSlot;
  IntVector2 spriteOffset;  // The pivot, in thousandths of the piece.
  IntVector2 cutStart;      // In the picture at full size.
  int offsetRotation = 0;   // Degrees.
};

// A downloaded part waiting to be hung on its slot. No picture after a failed download.
struct ArmorAttachment {
  NetworkDataOld::AvatarPart avatarPart;
  std::optional<skeleton::Pixels> texture;
};

// Parts to dress a figure in, as a scene's test gives them.
struct ArmorTestData {
  Array<NetworkDataOld::AvatarPart> parts;
};

// Dresses a cut-out figure in a player's parts: one picture per part is fetched, its piece cut out and written into a
// copy of the figure's atlas, and hung on the part's slot. Nothing in the game dresses a figure yet; the entry only
// finds the figure.
class SkeletonArmor : public Component {
 public:
  static inline float scale = 0.45f;
  static inline int activeDownloads = 0;
  static inline bool nowAttaching = false;
  static constexpr int totalAllowedDownloads = 10;

  Ref<PlayerModel> playerModel;
  Array<NetworkDataOld::AvatarPart> avatarParts;
  std::vector<ArmorAttachment> armorAttachments;
  std::shared_ptr<engine::Texture> myEquipAtlasTexture;
  skeleton::Pixels myEquipAtlas;
  int myRemainingDownloads = 0;
  bool started = false;
  bool finished = false;

  // The slot of a part, which is also its region's name and its setting's key.
  static std::string SlotName(const NetworkDataOld::AvatarPart& part);

  void LoadArmor();
  Ref<skeleton::SkeletonRenderer> LoadArmor(const Array<NetworkDataOld::AvatarPart>& parts);

  Sequence IELoadArmor(Array<NetworkDataOld::AvatarPart> parts);
  Sequence IEDownload(NetworkDataOld::AvatarPart part);
  void AttachArmor();

 private:
  void Attach(skeleton::SkeletonRenderer& renderer, const ArmorAttachment& attachment);
};

// The settings of every slot, for all the figures of a scene.
class SkeletonArmorSettings : public Component {
 public:
  std::vector<ArmorSetting> armorSettings;
  bool doRefresh = false;  // Set by hand: the table is rebuilt and the test runs again.

  static Ref<SkeletonArmorSettings> Instance();
  // None, logged, for a slot without a setting.
  const ArmorSetting* GetArmorSettingForSlot(const std::string& slot);

 private:
  void OnStart() override;

  std::optional<std::map<std::string, ArmorSetting, std::less<>>> armorSettingsDic_;
};

// Dresses the figure below it in the parts of a JSON text, when it starts.
class SkeletonArmorTest : public Component {
 public:
  std::string testjson;

  void DoTest();

 private:
  void OnStart() override { DoTest(); }
};

// Fades a figure.
class SkeletonWrapper : public Component {
 public:
  Ref<skeleton::SkeletonRenderer> skeleton;

  void FadeCallback(float alpha);
};
