#pragma once

namespace platform {

class Analytics;
class Audio;
class Device;
class Fonts;
class Http;
class Images;
class Preferences;
class Push;
class Store;
class WebSockets;
class WebViews;
class Window;

// Everything device-bound. The desktop supplies one set, the tests another.
struct Services {
  Window& window;
  Fonts& fonts;
  Images& images;
  Audio& audio;
  Http& http;
  WebSockets& webSockets;
  WebViews& webViews;
  Preferences& preferences;
  Device& device;
  Store& store;
  Push& push;
  Analytics& analytics;
};

}  // namespace platform
