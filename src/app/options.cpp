/*
 * Turns the command line into AppOptions, and those into what the platform needs to launch. CLI11
 * runs the checks for server, URL, ports and settings file while it parses; the window's size is
 * checked afterwards. No option sets the seed, so it stays absent unless a caller fills it in.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "engine/base/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "platform/launch.h"

namespace app {
namespace {

constexpr int kHighestPort = 65535;
constexpr int kSmallestWindowSide = 200;
constexpr int kLargestWindowSide = 8192;

// An absent number, which is what text that is no number yields, is out of range.
bool IsWithin(std::optional<int> number, int lowest, int highest) {
  return number && *number >= lowest && *number <= highest;
}

// Returns the fault's text, as CLI11 expects of a check.
std::string ServerFault(const std::string& text) {
  // A text that ends in a bracket is an IPv6 address without a port, whose colons are its own:
  // "[::1]" is all host, while "[::1]:8080" splits at the last colon.
  const auto colon = text.ends_with(']') ? text.npos : text.rfind(':');
  const std::string host = text.substr(0, colon);
  // Refuses what belongs to a whole URL, such as the path in "host/path".
  const bool hostIsSound = !host.empty() && host.find_first_of("/?#@ ") == host.npos;
  const bool portIsSound = colon == text.npos || IsWithin(engine::TryParseInt(text.substr(colon + 1)), 1, kHighestPort);
  return hostIsSound && portIsSound ? "" : fmt::format("\"{}\" is not HOST or HOST:PORT", text);
}

std::string UrlFault(const std::string& text) {
  if (text.starts_with("http://") || text.starts_with("https://")) return "";
  return fmt::format("\"{}\" is no http or https address", text);
}

WindowSize ParseWindowSize(const std::string& text) {
  const auto sides = engine::Split(text, "x");
  const auto isSide = [](const std::string& side) {
    return IsWithin(engine::TryParseInt(side), kSmallestWindowSide, kLargestWindowSide);
  };
  // The count is tested first. "750x1334" passes; "750" has one side and "100x1334" has one below
  // 200, so both throw.
  if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
    throw std::runtime_error(fmt::format("--window: \"{}\" is not WxH with sides from {} to {}", text,
                                         kSmallestWindowSide, kLargestWindowSide));
  }
  return {engine::ParseInt(sides[0]), engine::ParseInt(sides[1])};
}

}  // namespace

std::optional<AppOptions> ParseOptions(const std::string& program, const std::string& about,
                                       std::vector<std::string> arguments) {
  AppOptions options;
  // These are read as plain text and moved into the options once parsing has succeeded.
  std::optional<std::string> settingsFile, dataFolder, window;
  const CLI::Validator port = CLI::Range(1, kHighestPort).description("");

  CLI::App parser(about, program);
  // Defaults reach only the options added after them, so this comes first. Of a repeated option
  // the last one counts: "--game-port 1 --game-port 2" gives 2.
  parser.option_defaults()->take_last();
  parser.add_option("--server", options.server, "The game server")->type_name("HOST:PORT")->check(ServerFault);
  parser.add_option("--game-port", options.gamePort, "The port of its game socket")->type_name("PORT")->check(port);
  parser.add_option("--chat-port", options.chatPort, "The port of its chat socket")->type_name("PORT")->check(port);
  parser.add_option("--bundle-url", options.bundleUrl, "Where bundles come from")->type_name("URL")->check(UrlFault);
  parser.add_option("--build-type", options.buildType, "Which build's settings apply")->type_name("NAME");
  parser.add_option("--settings", settingsFile, "Hosts, links, keys and tokens per build type")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  parser.add_option("--data-dir", dataFolder, "Where the game keeps its files")->type_name("DIR");
  parser.add_option("--window", window, "The window's size")->type_name("WxH");

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    parser.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return std::nullopt;
  }
  options.settingsFile = settingsFile;
  options.dataFolder = dataFolder;
  if (window) options.window = ParseWindowSize(*window);
  return options;
}

platform::Launch LaunchOf(const AppOptions& options) {
  platform::Launch launch{.dataFolder = options.dataFolder,
                          .serverHost = options.server.value_or(""),
                          .warn = [](const std::string& text) { engine::Log::Warning(text); }};
  // Without a size on the command line, the launch keeps its own default.
  if (options.window) launch.windowSize = {options.window->width, options.window->height};
  return launch;
}

}  // namespace app
