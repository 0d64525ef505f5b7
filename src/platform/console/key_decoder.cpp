/*
 * Gathers terminal bytes in one buffer and cuts answers and keys out of it. After feeding,
 * take_answers must run before next, or an answer would come out as key::other. It searches the
 * whole buffer, while next decodes at the front. An unfinished sequence stays in the buffer until
 * more bytes complete it or next_as_it_stands settles it.
 */
#include "platform/console/key_decoder.hpp"

#include <algorithm>
#include <utility>

#include "platform/text.hpp"

namespace tirn {
namespace {

/// What follows Esc, as xterm, tmux, rxvt and the Linux console send it.
constexpr std::pair<std::string_view, Key> sequences[] = {
    {"[A", key::up},
    {"[B", key::down},
    {"[C", key::right},
    {"[D", key::left},
    {"OA", key::up},
    {"OB", key::down},
    {"OC", key::right},
    {"OD", key::left},
    {"[H", key::home},
    {"OH", key::home},
    {"[1~", key::home},
    {"[7~", key::home},
    {"[F", key::end},
    {"OF", key::end},
    {"[4~", key::end},
    {"[8~", key::end},
    {"OM", key::enter},
    {"[5~", key::page_up},
    {"[6~", key::page_down},
    {"OP", '1'},
    {"OQ", '2'},
    {"OR", '3'},
    {"OS", '4'},
    {"[[A", '1'},
    {"[[B", '2'},
    {"[[C", '3'},
    {"[[D", '4'},
    {"[[E", '5'},
    {"[11~", '1'},
    {"[12~", '2'},
    {"[13~", '3'},
    {"[14~", '4'},
    {"[15~", '5'},
    {"[17~", '6'},
    {"[18~", '7'},
    {"[19~", '8'},
    {"[20~", '9'},
    {"[21~", '0'},
    {"[1;2Q", key::shift_f2},
    {"[1;2S", key::shift_f4},
};

struct Decoded {
    Key key;
    std::size_t length;
};

/// Nothing while the bytes may still be the start of something longer.
std::optional<Decoded> decode_escape(std::string_view bytes) {
    if (bytes.size() < 2) {
        return std::nullopt;
    }
    // Index of the byte that ends the sequence, Esc being 0. For Esc [ 5 ~ it is 3, so the text
    // looked up is "[5~" and the length is 4.
    std::size_t last = 0;
    if (bytes[1] == 'O') {
        last = 2;
    } else if (bytes.substr(1, 2) == "[[") {
        // Must be tested before the plain '[', which would take the second bracket as the end and
        // leave the letter to be typed.
        last = 3;
    } else if (bytes.substr(1, 2) == "_G") {
        // The answer ends in Esc and a backslash. Until that has come, find gives npos, which the
        // test below takes as unfinished.
        last = bytes.find('\\');
    } else if (bytes[1] == '[') {
        last = bytes.find_first_not_of("0123456789;:<=>?$", 2);
    } else {
        // No known sequence starts this way, so Esc is a key by itself and the next byte stays for
        // the next call.
        return Decoded{key::escape, 1};
    }
    if (last >= bytes.size()) {
        return std::nullopt;
    }
    const auto known = std::ranges::find(sequences, bytes.substr(1, last),
                                         &std::pair<std::string_view, Key>::first);
    // An unknown sequence is consumed whole, so that its letters do not turn up as typed
    // characters.
    return Decoded{known == std::end(sequences) ? key::other : known->second, last + 1};
}

std::optional<Decoded> decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    switch (lead) {
        case key::escape: return decode_escape(bytes);
        case '\n': return Decoded{key::enter, 1};
        case 0x7F: return Decoded{key::backspace, 1};
        default: break;
    }
    // The first byte of UTF-8 tells the length: 0xC3 needs one more byte, 0xE2 two more. Bytes
    // from 0x80 to 0xC1 cannot start a character and count as one.
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (bytes.size() < length) {
        return std::nullopt;
    }
    auto rest = bytes;
    const char32_t character = take_character(rest);
    return Decoded{character, bytes.size() - rest.size()};
}

bool is_answer(std::string_view sequence) {
    return sequence.starts_with("\x1b_G") || sequence.starts_with("\x1b[?") ||
           (sequence.starts_with("\x1b[") && sequence.ends_with('t'));
}

}  // namespace

std::vector<std::string> KeyDecoder::take_answers() {
    std::vector<std::string> answers;
    for (auto start = pending_.find(key::escape); start != std::string::npos;
         start = pending_.find(key::escape, start)) {
        const auto rest = std::string_view(pending_).substr(start);
        const auto whole = decode_escape(rest);
        if (whole && is_answer(rest.substr(0, whole->length))) {
            // After the erasure, start already points at what followed the answer, so it moves on
            // just when nothing was taken.
            answers.emplace_back(rest.substr(1, whole->length - 1));
            pending_.erase(start, whole->length);
        } else {
            ++start;
        }
    }
    return answers;
}

std::optional<Key> KeyDecoder::next() {
    return take(false);
}

std::optional<Key> KeyDecoder::next_as_it_stands() {
    return take(true);
}

std::optional<Key> KeyDecoder::take(bool complete) {
    // The flag is cleared only once there is a byte to look at, so a line feed that arrives in a
    // later feed is still dropped after its return.
    if (!pending_.empty() && std::exchange(after_return_, false) && pending_.front() == '\n') {
        pending_.erase(0, 1);
    }
    if (pending_.empty()) {
        return std::nullopt;
    }
    const auto whole = decode(pending_);
    if (!whole && !complete) {
        return std::nullopt;
    }
    // With no more bytes to come, a broken sequence gives Esc and a broken character gives
    // key::other. Either takes one byte, and the rest is decoded afresh.
    const auto decoded =
        whole.value_or(Decoded{pending_.front() == key::escape ? key::escape : key::other, 1});
    // Has to be read before the erasure takes the byte away.
    after_return_ = pending_.front() == '\r';
    pending_.erase(0, decoded.length);
    return decoded.key;
}

}  // namespace tirn
