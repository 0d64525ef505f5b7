#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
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

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T>
constexpr std::size_t least_packed_size();

template <class Tuple, std::size_t... Member>
constexpr std::size_t least_packed_size_of_members(std::index_sequence<Member...>) {
    return (least_packed_size<std::remove_cvref_t<std::tuple_element_t<Member, Tuple>>>() + ... +
            0);
}

/// The fewest bytes that a value can take once packed: a sequence may be empty, an optional
/// absent. A sequence of fixed length is taken as empty, which only makes the bound looser.
template <class T>
constexpr std::size_t least_packed_size() {
    if constexpr (HasFields<T>) {
        using Members = decltype(std::declval<T&>().fields());
        return least_packed_size_of_members<Members>(
            std::make_index_sequence<std::tuple_size_v<Members>>{});
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        return sizeof(T);
    } else if constexpr (is_optional<T>::value) {
        return sizeof(bool);
    } else if constexpr (requires(T & sequence) { sequence.resize(0); }) {
        return sizeof(std::declval<T&>().size());
    } else {
        return 0;
    }
}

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

protected:
    /// The elements of a sequence of plain data, as one block of bytes over room made for them. A
    /// direction may take them in its own way.
    template <class Sequence>
    void carry_plain_elements(Sequence& sequence, std::size_t count) {
        sequence.resize(count);
        bytes(sequence.data(), count * sizeof(typename Sequence::value_type));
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

    // A flag and a size come from bytes that may be damaged: each is checked before it is used.

    template <class T>
    void carry_elements(std::optional<T>& value) {
        unsigned char present = value.has_value() ? 1 : 0;
        carry(present);
        static_cast<Direction*>(this)->expect_flag(present);
        if (present != 0) {
            carry(value ? *value : value.emplace());
        }
    }

    template <class Sequence>
    void carry_elements(Sequence& sequence) {
        using Element = typename Sequence::value_type;
        if constexpr (requires { sequence.resize(0); }) {
            auto size = sequence.size();
            carry(size);
            constexpr auto least = archive_detail::least_packed_size<Element>();
            static_cast<Direction*>(this)->expect_elements(size, std::max<std::size_t>(least, 1));
            if constexpr (std::is_trivially_copyable_v<Element>) {
                static_cast<Direction*>(this)->carry_plain_elements(sequence, size);
                return;
            }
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
    /// `counting` packs nothing: it only adds up how many bytes it would give, so that room for
    /// them can be made at once.
    enum class Mode { packing, counting };
    explicit Packer(Mode mode = Mode::packing) : mode_(mode) {}

    void transfer(const void* data, std::size_t size) {
        if (mode_ == Mode::counting) {
            counted_ += size;
        } else {
            bytes_.append(static_cast<const char*>(data), size);
        }
    }
    void expect_flag(unsigned char) {}
    template <class Count>
    void expect_elements(Count, std::size_t) {}
    std::size_t counted() const { return counted_; }
    void reserve(std::size_t size) { bytes_.reserve(size); }
    std::string take() { return std::move(bytes_); }

private:
    Mode mode_;
    std::size_t counted_ = 0;
    std::string bytes_;
};

class Unpacker : public Archive<Unpacker> {
public:
    explicit Unpacker(std::string_view packed) : rest_(packed) {}

    void transfer(void* data, std::size_t size) {
        if (size > rest_.size()) {
            fail();
        }
        std::memcpy(data, rest_.data(), size);
        rest_.remove_prefix(size);
    }
    void expect_flag(unsigned char flag) const {
        if (flag > 1) {
            fail();
        }
    }
    /// Room is made for a sequence only when what remains can hold it, each element taking at
    /// least `least_each` bytes.
    template <class Count>
    void expect_elements(Count count, std::size_t least_each) const {
        if (std::cmp_less(count, 0) || std::cmp_greater(count, rest_.size() / least_each)) {
            fail();
        }
    }
    /// Builds the larger elements of a sequence from their bytes, rather than copying these over
    /// elements made first, whose room would be cleared in vain; the smaller ones, which take more
    /// steps one by one, are copied over their room at once.
    template <class Sequence>
    void carry_plain_elements(Sequence& sequence, std::size_t count) {
        using Element = typename Sequence::value_type;
        constexpr std::size_t largest_copied_over = sizeof(double);
        if constexpr (sizeof(Element) <= largest_copied_over) {
            Archive::carry_plain_elements(sequence, count);
        } else {
            const std::size_t size = count * sizeof(Element);  // `expect_elements` bounds it
            if (size > rest_.size()) {
                fail();
            }
            sequence.clear();
            sequence.reserve(count);
            for (std::size_t at = 0; at < size; at += sizeof(Element)) {
                Element element;
                std::memcpy(&element, rest_.data() + at, sizeof element);
                sequence.push_back(element);
            }
            rest_.remove_prefix(size);
        }
    }
    bool at_end() const { return rest_.empty(); }
    /// The bytes not yet unpacked.
    std::string_view rest() const { return rest_; }

private:
    [[noreturn]] static void fail() {
        throw Error(ErrorNumber::internal, "dati comuni dei programmi incompleti");
    }

    std::string_view rest_;
};

namespace archive_detail {

/// 64 bits that change with any one byte. The bytes go eight at a time into four lanes, so that
/// four products are under way at once; the bytes beyond the last 32 go in one by one. Each step is
/// one-to-one in what it takes in (an odd factor, a rotation, an exclusive or), so that a changed
/// byte cannot be lost on the way.
inline std::uint64_t fingerprint(std::string_view bytes) {
    // Odd factors: a product with one of them is one-to-one.
    constexpr std::uint64_t factor = 0x9e3779b97f4a7c15;
    constexpr std::uint64_t word_factor = 0xc2b2ae3d27d4eb4f;
    constexpr std::uint64_t byte_factor = 0x100000001b3;
    constexpr std::size_t word = sizeof(std::uint64_t);

    const auto take_word = [&](std::uint64_t& lane, std::size_t at) {
        std::uint64_t taken = 0;
        std::memcpy(&taken, bytes.data() + at, word);
        lane = std::rotl(lane + taken * word_factor, 31) * factor;
    };
    std::uint64_t lanes[] = {1, 2, 3, 4};
    std::size_t at = 0;
    for (; bytes.size() - at >= sizeof lanes; at += sizeof lanes) {
        take_word(lanes[0], at);
        take_word(lanes[1], at + word);
        take_word(lanes[2], at + 2 * word);
        take_word(lanes[3], at + 3 * word);
    }
    std::uint64_t mark = bytes.size();
    for (const std::uint64_t lane : lanes) {
        mark = std::rotl(mark ^ lane, 27) * factor;
    }
    for (; at < bytes.size(); ++at) {
        mark = (mark ^ static_cast<unsigned char>(bytes[at])) * byte_factor;
    }
    return mark;
}

}  // namespace archive_detail

/// What `sealed` adds to the packed bytes.
constexpr std::size_t seal_size = sizeof(std::uint64_t);

/// The packed bytes with a fingerprint of them, for memory that others may write: `unsealed` gives
/// them back only as they were, so that damaged bytes are refused before any of them is used.
inline std::string sealed(std::string packed) {
    const std::uint64_t mark = archive_detail::fingerprint(packed);
    packed.append(reinterpret_cast<const char*>(&mark), sizeof mark);
    return packed;
}

inline std::string_view unsealed(std::string_view sealed_bytes) {
    std::uint64_t mark = 0;
    if (sealed_bytes.size() < sizeof mark) {
        throw Error(ErrorNumber::internal, "dati comuni dei programmi incompleti");
    }
    const auto packed = sealed_bytes.substr(0, sealed_bytes.size() - sizeof mark);
    std::memcpy(&mark, sealed_bytes.data() + packed.size(), sizeof mark);
    if (mark != archive_detail::fingerprint(packed)) {
        throw Error(ErrorNumber::internal, "dati comuni dei programmi incompleti");
    }
    return packed;
}

}  // namespace tirn
