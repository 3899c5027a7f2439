#pragma once

#include <string>

#include "engine/prelude.h"

// What the title needs of the subsystems above it. The scene plugs them in.

// The web view that shows a notice.
class NoticeView : public Component {
 public:
  // Opens a path on the API host, also when the view has not started yet.
  virtual void OpenNotice(const std::string& path) = 0;
  virtual void AboutBlank() = 0;
  virtual void Close() = 0;
};

// The sound that the title waits for before it leaves.
class StartSound : public Component {
 public:
  virtual void PlayStartGameSound() = 0;
  // True while it still plays, despite the name.
  virtual bool IsStartButtonSoundFinishedPlaying() const = 0;
};
