#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class Purchase;
class SocketComponent;

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// The staging web server's address for `path`.
std::string StagingWebUrl(std::string_view path);

// Small components that each try one feature on its own in the debug sample scene. Those that show the device's
// identity or start a purchase do nothing in a release build.

// A column of buttons that call the store operations of the scene's "Purchase".
class TestButton : public Component {
 public:
  Ref<SceneObject> purchase;
  Ref<SceneObject> column;  // The buttons are made under it when the component starts.
  ButtonStyle style;

 private:
  void OnStart() override;
  Ref<Purchase> Store() const;
};

// Five seconds after it starts, turns what its camera sees into a sprite: an icon drawn from the scene itself.
class TestCharacterIcon : public Component {
 public:
  static constexpr float kDelay = 5;
  static constexpr int kSide = 512;
  static constexpr float kPixelsPerUnit = 10;

  Ref<Camera> cam;
  Ref<SpriteRenderer> spriteRenderer;

 private:
  void OnStart() override;
  void MakeIcon();
};

// Plays the full-screen loss banner from the built-in resources, under its own object.
class WinAnimationTest : public Component {
  void OnStart() override;
};

// Each click of its own button sends the analytics event of the test click.
class AnalyticsClickTest : public Component {
  void OnWake() override;
};

// Downloads the test picture of the avatar server into its image's texture.
class ArmorDownloadTest : public Component {
 public:
  static constexpr std::string_view kPath =
      "/test/image?group_id=2&part_id=30004109010&flip=no&emo=normal&env=sp&position=base";

 private:
  void OnStart() override;
  Sequence Download();
};

// Has the battle camera frame its group, a second after it starts and every second after that.
class CameraTest : public Component {
 public:
  static constexpr float kInterval = 1;

  std::vector<Ref<SceneObject>> zoomGroup;

 private:
  void OnStart() override;
};

// Shows the device id that the device-identity service gives.
class KeyChain : public Component {
 public:
  Ref<Text> tex;

 private:
  void OnStart() override;
};

// Counts the bytes that its socket client receives.
class SocketIODebugger : public Component {
 public:
  Ref<SocketComponent> socketIO;
  std::int64_t dataSize = 0;

 private:
  void OnWake() override;
  Sequence Listen();
};

// Plain HTTP calls to the staging web server.
class WebConnection : public Component {
 public:
  std::string sid;
  std::string url = StagingWebUrl("/login/");

  void Posting();
  void FetchJson();

 private:
  void OnStart() override;
  Sequence PostForm();
  Sequence GetJson();
};
