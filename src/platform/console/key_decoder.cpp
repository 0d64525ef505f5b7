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
    std::size_t last = 0;
    if (bytes[1] == 'O') {
        last = 2;
    } else if (bytes.substr(1, 2) == "[[") {
        last = 3;
    } else if (bytes.substr(1, 2) == "_G") {
        last = bytes.find('\\');  // the terminal's late answer about its graphics
    } else if (bytes[1] == '[') {
        last = bytes.find_first_not_of("0123456789;:<=>?$", 2);
    } else {
        return Decoded{key::escape, 1};
    }
    if (last >= bytes.size()) {
        return std::nullopt;
    }
    const auto known = std::ranges::find(sequences, bytes.substr(1, last),
                                         &std::pair<std::string_view, Key>::first);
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
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (bytes.size() < length) {
        return std::nullopt;
    }
    auto rest = bytes;
    const char32_t character = take_character(rest);
    return Decoded{character, bytes.size() - rest.size()};
}

}  // namespace

std::optional<Key> KeyDecoder::next() {
    return take(false);
}

std::optional<Key> KeyDecoder::next_as_it_stands() {
    return take(true);
}

std::optional<Key> KeyDecoder::take(bool complete) {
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
    const auto decoded =
        whole.value_or(Decoded{pending_.front() == key::escape ? key::escape : key::other, 1});
    after_return_ = pending_.front() == '\r';
    pending_.erase(0, decoded.length);
    return decoded.key;
}

}  // namespace tirn
