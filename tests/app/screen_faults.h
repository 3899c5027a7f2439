#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "support/dev_server.h"
#include "support/game_test.h"

// The native screens played against a dev server of their own, whose API replies a test may alter on the way: the
// ground of the fault runs on what a screen is sent.
namespace screen_faults {

// One thing that the player does on a screen: the controls tapped (or held), and the text typed, in turn.
namespace gesture {
struct Tap {
  const char* target;
};
struct Hold {
  const char* target;
};
struct Type {
  const char* text;
};
}  // namespace gesture
using Gesture = std::variant<gesture::Tap, gesture::Hold, gesture::Type>;

struct Action {
  const char* name;
  const char* scene;  // Empty for the title.
  std::vector<Gesture> gestures;
};
inline void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

// Of each native screen, what a player does there that asks the server: the title's start and hand-over, the
// generals' stones, the equipment's trials, colours, locks, equip and favourites (saved, renamed, marked for battle,
// worn), the shops' trials, purchases and sale.
std::vector<Action> Actions();

class ScreenFaults : public GameTest {
 protected:
  ScreenFaults();

  // A server as at its start, and the game launched anew on it: at the title, or with every bundle on the device in
  // `scene`, with the screen's guide for a first visit closed.
  void Begin(std::string_view scene);
  // Plays the gestures for as long as their controls come, and gives the target of the first that did not.
  std::optional<std::string> Play(const std::vector<Gesture>& gestures);
  bool WaitForControl(std::string_view target);

  // Once the screen has settled: no indicator, something to tap (in the tutorial, its narrator reads on to the first
  // thing it asks the player to tap), and no exception uncaught since the log's line `fromLine`.
  void ExpectAWayOn(std::size_t fromLine);

  // A reply of the API, as the dev server gave it.
  struct Reply {
    std::string path;
    std::string body;
  };

  std::unique_ptr<support::DevServer> server;
  // The API's replies since the start.
  std::vector<Reply> replies;
  // Hears each API request once the server's answer is in it, with the count of those before: it may change the
  // answer, or take it away so that the request waits.
  std::function<void(support::Exchange&, std::size_t)> onApiReply;
  // Arranges the server, started anew, before the game is launched on it.
  std::function<void()> onServerStarted;

 private:
  // What the dev server gave for a GET outside the API: the same every time for its address, as its pictures are, so
  // it is asked once a run and not again after each start (it draws them anew).
  platform::HttpResponse Fetched(const platform::HttpRequest& request);
  std::map<std::string, platform::HttpResponse> fetched_;

  // The next start's server, on its way up while this one is played: a server takes half a second to start.
  std::unique_ptr<support::DevServer> spare_;

  // Taps on the narrator's dialogue until it asks for a control, and says whether it did.
  bool TutorialReadsOn();
};

}  // namespace screen_faults
