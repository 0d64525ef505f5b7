#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/key.hpp"

namespace tirn {

/// Turns the bytes of a terminal or of a key file into keys.
class KeyDecoder {
public:
    void feed(std::string_view bytes) { pending_ += bytes; }
    void clear() { pending_.clear(); }

    /// The next key; nothing when there is none, or only the start of one.
    std::optional<Key> next();
    /// The same once it is known that no more bytes follow: an Esc alone is then that key.
    std::optional<Key> next_as_it_stands();
    bool empty() const { return pending_.empty(); }

    auto fields() { return std::tie(pending_, after_return_); }

private:
    std::optional<Key> take(bool complete);

    std::string pending_;
    bool after_return_ = false;  // CR LF is one Enter
};

}  // namespace tirn
