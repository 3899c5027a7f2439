#pragma once

#include <string_view>

#include "foundation/core/singleton_component.h"

// Removes the shell's web view, header and footer after half a minute without a network.
class ConnectionChecker : public Norvet::Common::SingletonComponent<ConnectionChecker> {
 public:
  // After the removal, for the scene to say what has happened.
  Event<> onGaveUp;

  // Starts a watch, beside any that runs.
  void Restart() { Run(WatchReachability()); }
  static void FindAndDestroy(std::string_view objectName);

 private:
  void OnStart() override { Restart(); }
  Sequence WatchReachability();
};
