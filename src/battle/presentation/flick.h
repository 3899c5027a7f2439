#pragma once

#include <functional>
#include <vector>

#include "foundation/core/singleton_component.h"

// What happens in one direction. 0 degrees is up and 90 is right.
struct FlickCallBackRule {
  int deg = 0;
  std::function<void()> callback;       // On a flick.
  std::function<void()> pressCallback;  // In every frame in which the held pointer points this way.
};

// Tells taps and flicks on the field apart. A tap sends "OnTouch" to its own object.
class Flick : public Component {
 public:
  // Seconds of game time, and pixels.
  float validityTouchTime = 0.5f;
  float validityTouchDistance = 20;
  float validityFlickTime = 0.5f;
  float validityFlickMinDistance = 30;
  float validityFlickMaxDistance = 300;
  int validityFlickDegRange = 20;
  bool enabledOnTouch = true;

  // The direction from `a` to `b`, from 0 to 360. No movement at all is 180.
  static int getDeg(Vec2 a, Vec2 b);
  bool ValidateTouch(float deltaTime, float distance) const;
  bool ValidateFlick(float deltaTime, float distance) const;
  bool ValidateFlickDeg(int ruleDeg, int deg) const;

  void SetFlickCallBackRules(std::vector<FlickCallBackRule> newRules) { rules = std::move(newRules); }
  void UpdateButtonUpCheck();

 private:
  void OnStart() override;

  void Down();
  void Up();
  void Press();
  // Runs that action of the first rule that the pointer's direction fits.
  void Follow(std::function<void()> FlickCallBackRule::* action) const;

  std::vector<FlickCallBackRule> rules;
  double touchTime = 0;
  bool isTouch = false;
  Vec2 touchPosition{0};
};

// Passes the four directions of the Flick beside it on to its observers.
class FlickEventManager : public Norvet::Common::SingletonComponent<FlickEventManager> {
 public:
  enum class FlickEvent { UP, DOWN, RIGHT, LEFT, BUDDY };

  // Hears of flicks, and of where a held pointer points.
  class FlickEventObserver : public Component {
   public:
    virtual void FlickEvent(FlickEventManager::FlickEvent d) = 0;
    virtual void SwipeEvent(FlickEventManager::FlickEvent d) = 0;
  };

  void AddObserver(const Ref<FlickEventObserver>& obj) { IObserverList.push_back(obj); }
  void RemoveObserver(const Ref<FlickEventObserver>& obj) { std::erase(IObserverList, obj); }
  void CallEventObserver(FlickEvent d, bool isSwipe);

  // What the four direction rules run: a flick, and a held pointer that points that way.
  void OnFlickUp() { CallEventObserver(FlickEvent::UP, false); }
  void OnFlickRight() { CallEventObserver(FlickEvent::RIGHT, false); }
  void OnFlickDown() { CallEventObserver(FlickEvent::DOWN, false); }
  void OnFlickLeft() { CallEventObserver(FlickEvent::LEFT, false); }
  void OnSwipekUp() { CallEventObserver(FlickEvent::UP, true); }
  void OnSwipeRight() { CallEventObserver(FlickEvent::RIGHT, true); }
  void OnSwipeDown() { CallEventObserver(FlickEvent::DOWN, true); }
  void OnSwipeLeft() { CallEventObserver(FlickEvent::LEFT, true); }

 private:
  void OnStart() override;

  std::vector<Ref<FlickEventObserver>> IObserverList;
};
