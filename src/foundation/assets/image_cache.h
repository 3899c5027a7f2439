#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "foundation/core/singleton_component.h"

// Turns the address of a picture into a sprite at once, and fills it from the device or the server. Each scene has its
// own, made on first use; a fetch ends with the scene.
class ImageCache : public Norvet::Common::SingletonComponent<ImageCache> {
 public:
  enum class ImageType {
    avatar,
    profile,
    card,
    displayCard,
    button,
    background,
    avatarBig,
    generalProfile,
    titleButton,
    titleSpecialButton,
    protectionIcon,
  };
  using Action = std::function<void()>;

  // The sprite shows nothing until it is loaded. A picture on the device calls `onLoaded` before this returns. A failed
  // download, or a picture that is not of the type's size, calls `onFailed`. Wrap both in Guarded unless what they use
  // lasts as long as the scene.
  Sprite FetchAvatarImage(ImageType type, std::string url, Action onLoaded = {}, Action onFailed = {});

  // Returns how many files it has deleted.
  static int DeleteImageCache();
  // Deletes the files that have not been used for two weeks.
  static void CheckExpire();

  static Vec2 SizeOf(ImageType type);
  static int getHash(std::string_view url);
  static std::filesystem::path storageDir(ImageType type);
  static std::filesystem::path makePath(int id, ImageType type);

 private:
  struct Order {
    std::string url;
    std::filesystem::path file;
    std::shared_ptr<Texture> texture;
    Action onLoaded;
    Action onFailed;
  };

  void OnWake() override { CheckExpire(); }
  Sequence IEDownload(Order order);
};
