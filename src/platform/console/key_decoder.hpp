#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/console/key.hpp"

namespace tirn {

/// Turns the bytes of a terminal or of a key file into keys.
class KeyDecoder {
public:
    void feed(std::string_view bytes) { pending_ += bytes; }
    void clear() { pending_.clear(); }

    /// Takes out the sequences that are no keys but the terminal's answers, each without its Esc.
    std::vector<std::string> take_answers();

    /// The next key; nothing when there is none, or only the start of one.
    std::optional<Key> next();
    /// The same once it is known that no more bytes follow: an Esc alone is then that key.
    std::optional<Key> next_as_it_stands();
    bool empty() const { return pending_.empty(); }
    bool holds_lone_escape() const { return pending_ == "\x1b"; }

    auto fields() { return std::tie(pending_, after_return_); }

private:
    std::optional<Key> take(bool complete);

    std::string pending_;
    bool after_return_ = false;  // CR LF is one Enter
};

}  // namespace tirn
