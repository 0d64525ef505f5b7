#pragma once

#include <string>
#include <string_view>

// Every text in memory is UTF-8; screen cells, files and the printer hold code page 437. Columns
// are counted in characters, so a text that may hold an accent is measured and cut with these.

namespace tirn {

/// Removes the first character from a text that is not empty. A stray byte gives '?'.
char32_t take_character(std::string_view& text);
void append_character(std::string& text, char32_t character);

/// The byte of a character in code page 437: the plain letter for an accent that it lacks, else
/// '?'.
unsigned char to_cp437(char32_t character);
std::string to_cp437(std::string_view text);
void append_cp437(std::string& bytes, std::string_view text);

/// The text of bytes in code page 437. Control codes stay what they are.
std::string from_cp437(std::string_view bytes);

/// Whether every character of the text is one byte, as in plain English.
bool is_ascii(std::string_view text);

/// Whether code page 437 holds every character of the text as it is.
bool is_in_cp437(std::string_view text);

/// What a screen cell shows: as `from_cp437`, but control codes are their symbols (24 is "↑").
char32_t cell_character(unsigned char code);

int text_width(std::string_view text);

/// Up to `count` characters from column `first` (the first is 1).
std::string text_columns(std::string_view text, int first, int count);

/// Up to `count` characters from the start.
std::string_view first_columns(std::string_view text, int count);

/// `text` cut, or padded on the right, to exactly `width` characters.
std::string fitted(std::string_view text, int width);

/// `count` times `text`; nothing for a count below 1.
std::string repeated(std::string_view text, int count);

/// Writes `text` over `line` from `column` on. The line never grows.
void overwrite(std::string& line, int column, std::string_view text);

std::string_view trimmed(std::string_view text);

/// The letters a to z made capitals.
std::string upper_case(std::string_view text);
char32_t upper_case(char32_t character);

}  // namespace tirn
