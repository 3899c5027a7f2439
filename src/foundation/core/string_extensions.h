#pragma once

#include <string>
#include <string_view>

// Rich-text markup for labels. Nothing is escaped.
namespace StringExtension {

std::string Coloring(std::string_view text, std::string_view colour);
inline std::string Red(std::string_view text) { return Coloring(text, "red"); }
inline std::string Green(std::string_view text) { return Coloring(text, "green"); }
inline std::string Blue(std::string_view text) { return Coloring(text, "blue"); }

std::string Resize(std::string_view text, int size);
inline std::string Small(std::string_view text) { return Resize(text, 9); }
inline std::string Medium(std::string_view text) { return Resize(text, 11); }
inline std::string Large(std::string_view text) { return Resize(text, 16); }

std::string Bold(std::string_view text);
std::string Italic(std::string_view text);

}  // namespace StringExtension

// Between user_name, UserName and userName.
namespace StringExtensions {

std::string SnakeToUpperCamel(std::string_view text);
std::string SnakeToLowerCamel(std::string_view text);
std::string LowerCamelToSnake(std::string_view text);

}  // namespace StringExtensions
