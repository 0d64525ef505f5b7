#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/error.hpp"

// How values cross a hand-over. Plain data, strings, vectors and optionals need nothing; any other
// type lists its members:   auto fields() { return std::tie(title, nodes); }

namespace tirn {

template <class T>
concept HasFields = requires(T& value) {
    value.fields();
};

namespace archive_detail {

struct Anything {
    template <class T>
    operator T() const;
};

/// Whether an aggregate has a member beyond the listed ones.
template <class T, std::size_t... Listed>
constexpr bool has_unlisted_member(std::index_sequence<Listed...>) {
    if constexpr (std::is_aggregate_v<T>) {
        return requires {
            T{(void(Listed), Anything{})..., Anything{}};
        };
    }
    return false;
}

}  // namespace archive_detail

/// Takes values apart, the same way in both directions; `Direction` moves their bytes.
template <class Direction>
class Archive {
public:
    template <class... Values>
    void operator()(Values&... values) {
        (carry(values), ...);
    }

private:
    void bytes(void* data, std::size_t size) {
        if (size > 0) {
            static_cast<Direction*>(this)->transfer(data, size);
        }
    }

    template <class T>
    void carry(T& value) {
        if constexpr (HasFields<T>) {
            constexpr auto listed = std::tuple_size_v<decltype(value.fields())>;
            static_assert(
                !archive_detail::has_unlisted_member<T>(std::make_index_sequence<listed>{}),
                "fields() must list every member");
            std::apply(*this, value.fields());
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            bytes(&value, sizeof value);
        } else {
            carry_elements(value);
        }
    }

    template <class T>
    void carry_elements(std::optional<T>& value) {
        bool present = value.has_value();
        carry(present);
        if (present) {
            carry(value ? *value : value.emplace());
        }
    }

    template <class Sequence>
    void carry_elements(Sequence& sequence) {
        using Element = typename Sequence::value_type;
        if constexpr (requires { sequence.resize(0); }) {
            auto size = sequence.size();
            carry(size);
            sequence.resize(size);
        }
        if constexpr (std::is_trivially_copyable_v<Element>) {
            bytes(sequence.data(), sequence.size() * sizeof(Element));
        } else {
            for (auto& element : sequence) {
                carry(element);
            }
        }
    }
};

class Packer : public Archive<Packer> {
public:
    void transfer(const void* data, std::size_t size) {
        bytes_.append(static_cast<const char*>(data), size);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

class Unpacker : public Archive<Unpacker> {
public:
    explicit Unpacker(std::string_view packed) : rest_(packed) {}

    void transfer(void* data, std::size_t size) {
        if (size > rest_.size()) {
            throw Error(ErrorNumber::internal, "dati comuni dei programmi incompleti");
        }
        std::memcpy(data, rest_.data(), size);
        rest_.remove_prefix(size);
    }
    bool at_end() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace tirn
