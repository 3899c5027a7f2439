#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// A player's look, as three pictures that load by themselves: background, avatar and frame.
class AvatarDisplayController : public Component {
 public:
  // One picture. While the next loads, the last stays in sight on the mask.
  struct Layer {
    Ref<Image> display;
    Ref<Image> mask;
    Ref<Image> loading;
    Ref<Image> cover;  // Optional; shown while it loads.

    Sprite oldSprite;
    int latestRequest = 0;
    bool isLoaded = false;

    void Show() const;
    void Hide() const;
    void ShowMask() const;
    void HideMask() const;
    void SetLoading(bool isLoading) const;
  };

  Layer avatar;
  Layer background;
  Layer frame;

  void Init();

  void ChangeAvatar(const std::string& url) { Run(Load(&avatar, url)); }
  void ChangeBackground(const std::string& url) { Run(Load(&background, url)); }
  // No address is no frame.
  void ChangeFrame(const std::string& url);

  void ShowAvatar() { avatar.Show(); }
  void ShowBackground() { background.Show(); }
  void ShowFrame();
  void HideAvatar() { avatar.Hide(); }
  void HideBackground() { background.Hide(); }
  void HideFrame() { frame.Hide(); }

  void UpdateAvatarFromSprite(Sprite sprite);
  void UpdateBackgroundFromSprite(const Sprite& sprite);

 private:
  void OnWake() override;

  Sequence Load(Layer* layer, std::string url);
  static void Finish(Layer& layer, const Sprite& sprite);
};
