/*
 * Sends each line to a colored console logger on standard error and then to the living Listeners,
 * in the order they were made. The console level filters only the console; listeners still hear
 * every line.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

#include "engine/base/error.h"

namespace engine::Log {
namespace {

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
  }
  return spdlog::level::err;
}

spdlog::logger& Console() {
  // Built on first use, with its sink and pattern in place before any line is written.
  static spdlog::logger console = [] {
    spdlog::logger logger("vexa", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %^%L%$ %v");
    return logger;
  }();
  return console;
}

std::vector<Listener*> listeners;

}  // namespace

void Write(Level level, std::string_view text) {
  Console().log(ToSpdlog(level), text);
  // By index, because a listener may create another while it hears a line, and the growing vector
  // would invalidate iterators.
  for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear_(level, text);
}

void Exception(const std::exception& error) { Error("Exception: {}\n{}", error.what(), StackTraceOf(error)); }

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
  listeners.push_back(this);
}

Listener::~Listener() { std::erase(listeners, this); }

void SetConsoleLevel(Level level) { Console().set_level(ToSpdlog(level)); }

}  // namespace engine::Log
