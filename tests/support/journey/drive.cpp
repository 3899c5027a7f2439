// vexa-drive: the journeys' driver on standard input. See docs/testing.md.
#include <unistd.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "support/journey/driver.h"

namespace {

using engine::Json;
using journey::Driver;
using platform::Key;
using platform::Vec2;
using Text = const std::string&;

constexpr std::chrono::seconds kPatience{20};

// The first word, and the rest.
std::pair<std::string, std::string> SplitWord(std::string_view text) {
  // Without a blank, find gives npos, which substr would refuse by throwing. The size in its place
  // makes the rest empty: "back" gives "back" and "".
  const auto blank = std::min(text.find(' '), text.size());
  return {std::string(text.substr(0, blank)), std::string(engine::Trim(text.substr(blank)))};
}

// Empty unless every word is a number.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : engine::Split(text, " ")) {
    if (word.empty()) continue;
    const std::optional<float> number = engine::TryParseFloat(word);
    // One word that is no number discards the numbers before it too, so "Level 2" gives an empty
    // list and can be taken for a text.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// Exactly two numbers are a position and are used at once. Anything else, "7" or "1 2 3" included,
// is a target that Locate waits for.
Vec2 Place(Driver& driver, Text target) {
  const std::vector<float> numbers = Numbers(target);
  return numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : driver.Locate(target);
}

void Hold(Driver& driver, Text arguments) {
  // The seconds come first because the target may hold blanks: "1.5 Start game" splits into "1.5"
  // and "Start game".
  const auto [seconds, target] = SplitWord(arguments);
  driver.Hold(Place(driver, target), engine::ParseFloat(seconds));
}

void Drag(Driver& driver, Text arguments) {
  const std::vector<float> n = Numbers(arguments);
  // With four numbers the driver's default duration applies; a fifth replaces it.
  if (n.size() == 4) return driver.Drag({n[0], n[1]}, {n[2], n[3]});
  if (n.size() == 5) return driver.Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
  throw std::runtime_error("it needs X1 Y1 X2 Y2 [SECONDS]");
}

void Press(Driver& driver, Text name) {
  static const std::map<std::string, Key> keys{
      {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
      {"left", Key::Left},   {"right", Key::Right},         {"home", Key::Home},
      {"end", Key::End},     {"f11", Key::DebugMenu},       {"f12", Key::DebugPanel}};
  // Names match exactly, in lower case. The map is ordered, so the message lists them
  // alphabetically.
  if (!keys.contains(name)) throw std::runtime_error("the keys are " + engine::Join(std::views::keys(keys), ", "));
  driver.Press(keys.at(name));
}

void Control(Driver& driver, Text arguments) {
  const auto [path, body] = SplitWord(arguments);
  // A body makes it a POST and its absence a GET. Malformed JSON throws before anything is sent.
  std::cout << (body.empty() ? driver.Server().Get(path) : driver.Server().Post(path, Json::parse(body))) << '\n';
}

void Server(Driver& driver, Text action) {
  if (action == "stop") return driver.Server().Stop();
  if (action == "start") return driver.Server().Start();
  throw std::runtime_error("it needs stop or start");
}

void Log(Driver&, Text state) {
  // Only "off" quiets the log; any other word, or none, turns it on.
  engine::Log::SetConsoleLevel(state == "off" ? engine::Log::Level::Warning : engine::Log::Level::Info);
}

enum class Needs { Game, Nothing };

// One row of the command table. The usage line serves both as help and as the source of the name
// that Obey compares, so its first word must be unique: find takes the first match.
struct Command {
  std::string_view usage;  // Begins with its name.
  void (*run)(Driver&, Text);
  Needs needs = Needs::Game;
};

using Phase = platform::PointerInput::Phase;

// The lambdas capture nothing, which lets them convert to the plain function pointer in Command.
// The rows "main" and "room" need nothing because they launch the game themselves; otherwise Obey
// would launch it once more beforehand.
const Command kCommands[] = {
    {"tap TEXT|PATH|X Y", [](Driver& d, Text target) { d.Tap(Place(d, target)); }},
    {"hold SECONDS TEXT|PATH|X Y", Hold},
    {"drag X1 Y1 X2 Y2 [SECONDS]", Drag},
    {"down TEXT|PATH|X Y", [](Driver& d, Text target) { d.Point(Phase::Down, Place(d, target)); }},
    {"move X Y", [](Driver& d, Text target) { d.Point(Phase::Move, Place(d, target)); }},
    {"up X Y", [](Driver& d, Text target) { d.Point(Phase::Up, Place(d, target)); }},
    {"type TEXT", [](Driver& d, Text text) { d.Type(text); }},
    {"key NAME", Press},
    {"back", [](Driver& d, Text) { d.Back(); }},
    {"page SCRIPT", [](Driver& d, Text script) { std::cout << d.Page(script) << '\n'; }},
    {"scene NAME", [](Driver& d, Text name) { d.LoadScene(name); }},
    {"wait TEXT", [](Driver& d, Text text) { d.WaitFor(text); }},
    {"wait-gone TEXT", [](Driver& d, Text text) { d.WaitForGone(text); }},
    {"wait-scene NAME", [](Driver& d, Text name) { d.WaitForScene(name); }},
    {"wait-quiet", [](Driver& d, Text) { d.WaitForQuiet(); }},
    {"frames N", [](Driver& d, Text count) { d.Frames(engine::ParseInt(count)); }},
    {"seconds N", [](Driver& d, Text seconds) { d.Seconds(engine::ParseFloat(seconds)); }},
    {"dump", [](Driver& d, Text) { std::cout << d.Dump(); }},
    {"tree [PATH]", [](Driver&, Text path) { std::cout << journey::DescribeObjects(path); }},
    {"shot NAME|FILE", [](Driver& d, Text file) { std::cout << d.Shot(file).string() << '\n'; }},
    {"shot-window NAME|FILE", [](Driver& d, Text file) { std::cout << d.Shot(file, true).string() << '\n'; }},
    {"restart", [](Driver& d, Text) { d.Launch(); }},
    {"main", [](Driver& d, Text) { d.LaunchToMain(); }, Needs::Nothing},
    {"room HASH", [](Driver& d, Text hash) { d.LaunchToRoom(hash); }, Needs::Nothing},
    {"control PATH [JSON]", Control, Needs::Nothing},
    {"server stop|start", Server, Needs::Nothing},
    {"patience SECONDS", [](Driver& d, Text limit) { d.patience = std::chrono::seconds(engine::ParseInt(limit)); },
     Needs::Nothing},
    {"log on|off", Log, Needs::Nothing},
};

std::string Usage() {
  std::string usage = "Plays the game offscreen. It reads one command to a line:\n";
  for (const Command& command : kCommands) usage += fmt::format("  {}\n", command.usage);
  return usage;
}

// The game is launched by the first command that needs it, so that the server can be arranged beforehand.
void Obey(Driver& driver, std::string_view line) {
  const auto [name, arguments] = SplitWord(line);
  // Whole first words are compared, so "wait" does not match "wait-gone".
  const auto command = std::ranges::find(kCommands, name, [](const Command& c) { return SplitWord(c.usage).first; });
  if (command == std::end(kCommands)) throw std::runtime_error("there is no such command. " + Usage());
  // A game that has quit still counts as launched until it is closed, so it is not started again
  // here; "restart" does that.
  if (command->needs == Needs::Game && !driver.IsLaunched()) driver.Launch();
  command->run(driver, arguments);
  // When the output is a pipe it is buffered. The flush lets a program at the other end read each
  // answer before it sends the next command.
  std::cout.flush();
}

// A script ends at its first failure; a person may try again.
bool ObeyAll(Driver& driver) {
  for (std::string text; std::getline(std::cin, text);) {
    // This is a view into the string just read, so it is valid only until the next line is read.
    const std::string_view line = engine::Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      Obey(driver, line);
    } catch (const std::exception& error) {
      std::cerr << "vexa-drive: " << line << ": " << error.what() << '\n';
      // On a terminal the loop goes on after an error. From a pipe or file it stops, since later
      // commands would build on a step that did not happen.
      if (isatty(STDIN_FILENO)) continue;
      // An exception from the shot itself leaves this handler and is caught in main, which also
      // ends in failure.
      if (driver.IsLaunched()) std::cerr << "The screen: " << driver.Shot("failed-drive").string() << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = app::ParseOptions("vexa-drive", Usage(), {argv + 1, argv + argc});
    if (!options) return EXIT_SUCCESS;
    engine::Log::SetConsoleLevel(engine::Log::Level::Warning);
    // The driver keeps a reference to the desktop, so the desktop is made first and destroyed
    // last.
    platform::Desktop desktop(platform::Desktop::Display::Offscreen);
    Driver driver(desktop, *options);
    driver.patience = kPatience;
    return ObeyAll(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "vexa-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
