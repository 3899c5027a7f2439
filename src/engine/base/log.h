#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The game's log. With one argument the text stands as it is; with more it is a format.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

// Logs, as an error beginning with "Exception: ", an exception that nothing in the game caught.
void Exception(const std::exception& error);

// Hears every line for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(Level, std::string_view)> hear);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  friend void Write(Level, std::string_view);
  std::function<void(Level, std::string_view)> hear_;
};

// The lowest level that is also printed to standard error.
void SetConsoleLevel(Level level);

}  // namespace engine::Log
