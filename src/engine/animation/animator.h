#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one of its states at a time, in game time. Whenever it becomes live it begins again with the first.
class Animator : public Component {
 public:
  float speed = 1;

  void AddState(Animation animation);
  void AddState(std::shared_ptr<const Animation> animation);
  // Enters `state` when the flag takes that value. Flags start false, and are false again after hiding.
  void AddTransition(std::string flag, bool value, std::string state);

  // From its start, also when it is playing. An unknown state is logged.
  void Play(std::string_view state);
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

  std::string CurrentState() const;
  // Of the state last asked for.
  float StateLength() const;
  bool IsFinished() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { raisedFlags_.clear(); }

 private:
  struct Transition {
    std::string flag;
    bool value = false;
    std::string state;
  };

  void OnAnimate() override;
  void Enter(std::shared_ptr<const Animation> state);
  void Follow(std::string_view flag, bool value);

  AnimationSet states_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> raisedFlags_;
  Playback playback_;
};

}  // namespace engine
