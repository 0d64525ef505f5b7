#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, outside templates. One that is not finite is never written: `overflow`.

namespace tirn {

/// A number turned into text: a blank or its minus sign, then at most 7 significant digits and no
/// zero before the point (" 12", "-.5", " 1E+20").
std::string number_text(double value);

/// A number printed without a template: `number_text` and a blank.
std::string free_form(double value);

/// Appends the shortest text that reads back as the same value.
void append_exact(std::string& text, double value);

/// The value of a text that is wholly one finite number ("+3", ".5", "1D+20"), blanks aside.
std::optional<double> parse_number(std::string_view text);

/// The least number of `decimals` decimals that is not below `value`, so that a steel area is never
/// printed smaller than it is. What lies within a part in 1e9 of such a number is taken as it.
double rounded_up(double value, int decimals);

/// Throws `overflow` unless the value is finite.
double require_finite(double value);

}  // namespace tirn
