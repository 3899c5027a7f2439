#include "foundation/core/string_extensions.h"

#include "engine/text/strings.h"

namespace StringExtension {

std::string Coloring(std::string_view text, std::string_view colour) {
  return fmt::format("<color={0}>{1}</color>", colour, text);
}

std::string Resize(std::string_view text, int size) { return fmt::format("<size={0}>{1}</size>", size, text); }
std::string Bold(std::string_view text) { return fmt::format("<b>{0}</b>", text); }
std::string Italic(std::string_view text) { return fmt::format("<i>{0}</i>", text); }

}  // namespace StringExtension

namespace StringExtensions {

std::string SnakeToUpperCamel(std::string_view text) {
  std::string camel;
  for (const std::string& word : engine::Split(text, "_")) {
    if (!word.empty()) camel += engine::ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return camel;
}

std::string SnakeToLowerCamel(std::string_view text) {
  std::string camel = SnakeToUpperCamel(text);
  return camel.replace(0, 1, engine::ToLower(camel.substr(0, 1)));
}

std::string LowerCamelToSnake(std::string_view text) {
  std::string snake;
  for (const char letter : text) {
    if (letter >= 'A' && letter <= 'Z' && !snake.empty()) snake += '_';
    snake += letter;
  }
  return engine::ToLower(snake);
}

}  // namespace StringExtensions
