/*
 * Converts between UTF-8 and code page 437, and measures, cuts and pads UTF-8 text by character.
 * Decoding rests on `take_character`, which shortens the view it is given by one character;
 * widths, cuts and the conversion to bytes repeat it until the text or the count runs out. Two
 * tables turn codes into characters, and a sorted one built from them at compile time turns
 * characters into codes. Pure ASCII takes shortcuts, since there a byte is a character.
 */
#include "platform/text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tirn {
namespace {

// Entry 0 is code 0x80, so the order is fixed: code 0x82 is entry 2, "é".
constexpr std::u32string_view upper_half =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr std::u32string_view control_symbols = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// What a keyboard can type and the code page lacks, and what stands in for it.
constexpr std::u32string_view lacking = U"ÀÁÈÌÍÒÓÙÚ‘’“”–";
// Matched to `lacking` by position, so both must keep the same length and order: "À" gives 'A'.
constexpr std::string_view substitutes = "AAEIIOOUU''''-";

struct CodedCharacter {
    char32_t character;
    unsigned char code;
};

/// The characters beyond ASCII that the tables above give a code, in the order of their values,
/// so that a character is found by halving rather than by reading the tables through. Where two
/// tables hold a character, the first of them gives its code, as when they were read in turn.
constexpr auto coded_characters = [] {
    constexpr std::size_t most = upper_half.size() + control_symbols.size() + lacking.size();
    std::array<CodedCharacter, most> coded{};
    std::size_t count = 0;
    const auto add = [&](char32_t character, unsigned char code) {
        const bool known = std::any_of(coded.begin(), coded.begin() + count, [&](const auto& each) {
            return each.character == character;
        });
        // ASCII is left out because `to_cp437` answers it before the search; this also drops the
        // blank that opens `control_symbols`.
        if (character >= 0x80 && !known) {
            coded[count++] = {character, code};
        }
    };
    for (std::size_t place = 0; place < upper_half.size(); ++place) {
        add(upper_half[place], static_cast<unsigned char>(0x80 + place));
    }
    for (std::size_t place = 0; place < control_symbols.size(); ++place) {
        add(control_symbols[place], static_cast<unsigned char>(place));
    }
    for (std::size_t place = 0; place < lacking.size(); ++place) {
        add(lacking[place], static_cast<unsigned char>(substitutes[place]));
    }
    // Places left over sort last, beyond every character.
    constexpr char32_t beyond_every_character = 0x110000;
    for (std::size_t place = count; place < most; ++place) {
        coded[place] = {beyond_every_character, '?'};
    }
    std::sort(coded.begin(), coded.end(),
              [](const auto& a, const auto& b) { return a.character < b.character; });
    return coded;
}();

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// What is left of a text after `count` characters.
std::string_view after(std::string_view text, int count) {
    // A count below 1 leaves the text whole, and one beyond its end leaves nothing.
    for (; count > 0 && !text.empty(); --count) {
        take_character(text);
    }
    return text;
}

}  // namespace

// Ors all bytes together, eight at a time, then tests every top bit at once. A set bit stays set
// wherever its byte lands, so the machine's byte order does not matter. An empty text counts as
// ASCII.
bool is_ascii(std::string_view text) {
    std::uint64_t bits = 0;
    for (std::uint64_t eight = 0; text.size() >= sizeof eight; text.remove_prefix(sizeof eight)) {
        std::memcpy(&eight, text.data(), sizeof eight);
        bits |= eight;
    }
    for (const unsigned char byte : text) {
        bits |= byte;
    }
    return (bits & 0x8080'8080'8080'8080) == 0;
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return '?';
    }
    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's share of the value: 0x1F, 0x0F or 0x07 for one, two or three
    // followers. "é" is C3 A9, so 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x3F >> followers);
    for (int k = 0; k < followers; ++k) {
        // The byte that does not fit stays in the text and starts the next character, so a broken
        // sequence does not swallow a good character after it.
        if (text.empty() || !is_continuation(text.front())) {
            return '?';
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : '?';
}

void append_character(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Shifting 0xFF80 leaves the marker 0xC0, 0xE0 or 0xF0 in the low byte, and the cast drops the
    // rest. U+20AC has two followers and becomes E2 82 AC.
    text += static_cast<char>(0xFF80 >> followers | character >> 6 * followers);
    for (int k = followers - 1; k >= 0; --k) {
        text += static_cast<char>(0x80 | (character >> 6 * k & 0x3F));
    }
}

unsigned char to_cp437(char32_t character) {
    if (character < 0x80) {
        return static_cast<unsigned char>(character);
    }
    const auto place = std::lower_bound(
        coded_characters.begin(), coded_characters.end(), character,
        [](const CodedCharacter& coded, char32_t wanted) { return coded.character < wanted; });
    return place != coded_characters.end() && place->character == character ? place->code : '?';
}

void append_cp437(std::string& bytes, std::string_view text) {
    if (is_ascii(text)) {
        bytes += text;
        return;
    }
    while (!text.empty()) {
        bytes += static_cast<char>(to_cp437(take_character(text)));
    }
}

std::string to_cp437(std::string_view text) {
    std::string bytes;
    append_cp437(bytes, text);
    return bytes;
}

std::string from_cp437(std::string_view bytes) {
    if (is_ascii(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    for (const unsigned char code : bytes) {
        append_character(text, code < 0x80 ? code : upper_half[code - 0x80]);
    }
    return text;
}

bool is_in_cp437(std::string_view text) {
    // Substitutes and '?' do not come back as they were, so "À" fails. So does "↑": it becomes
    // code 24, which `from_cp437` leaves a control code.
    return is_ascii(text) || from_cp437(to_cp437(text)) == text;
}

char32_t cell_character(unsigned char code) {
    if (code < 0x20) {
        return control_symbols[code];
    }
    if (code == 0x7F) {
        return U'⌂';
    }
    return code < 0x80 ? code : upper_half[code - 0x80];
}

int text_width(std::string_view text) {
    if (is_ascii(text)) {
        return static_cast<int>(text.size());
    }
    int width = 0;
    for (; !text.empty(); ++width) {
        take_character(text);
    }
    return width;
}

std::string_view first_columns(std::string_view text, int count) {
    if (is_ascii(text)) {
        return text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
    }
    return text.substr(0, text.size() - after(text, count).size());
}

std::string text_columns(std::string_view text, int first, int count) {
    text = after(text, first - 1);
    text.remove_suffix(after(text, count).size());
    return std::string(text);
}

std::string fitted(std::string_view text, int width) {
    const auto kept = first_columns(text, width);
    std::string line(kept);
    // Pads by characters, not bytes: "però" fitted to 6 has five bytes and gains two blanks.
    line.append(static_cast<std::size_t>(std::max(width - text_width(kept), 0)), ' ');
    return line;
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (; count > 0; --count) {
        result += text;
    }
    return result;
}

// Joins the part before `column`, the text and what lies beyond it, then cuts to the old width.
// "abcdef" with "XY" at 3 gives "abXYef", at 6 "abcdeX"; a line shorter than `column` stays as it
// is.
void overwrite(std::string& line, int column, std::string_view text) {
    std::string changed = text_columns(line, 1, column - 1);
    changed += text;
    changed += after(line, column - 1 + text_width(text));
    line = text_columns(changed, 1, text_width(line));
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    // Going byte by byte is enough: the bytes of a longer UTF-8 character are all 0x80 or above,
    // so none is taken for a letter and accents stay unchanged.
    std::ranges::transform(result, result.begin(), [](unsigned char byte) {
        return static_cast<char>(upper_case(char32_t{byte}));
    });
    return result;
}

char32_t upper_case(char32_t character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

}  // namespace tirn
