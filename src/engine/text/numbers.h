#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace engine {

// Decimal digits, with an optional sign and surrounding white space. "1,200", "1.0", "" and a number that does not fit
// are no integers.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// A finite decimal number; it may also have a fraction, an exponent and "," between the groups of its whole part.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// As above, but text that is no such number throws.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// The shortest text that reads back as the same float, never with an exponent: "0.1", "3", "10000000".
std::string FloatText(float value);

// At most 15 significant digits: "1.5", "100", "1E+20".
std::string DoubleText(double value);

// "1,234,567".
std::string WithThousands(std::int64_t value);

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value);

// To the nearest integer (halves to even), and toward zero. Both stop at the ends of the range; NaN gives 0.
int RoundToInt(double value);
int TruncateToInt(double value);

}  // namespace engine
