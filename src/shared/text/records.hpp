#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/files.hpp"
#include "shared/numbered.hpp"
#include "shared/text/numbers.hpp"

// Data files: one record to a line, items parted by commas, texts in double quotes.

namespace tirn {

/// Where the items of a file may stand.
enum class Layout {
    stream,        ///< wherever the lines end: a line end parts two items as a comma does
    line_by_line,  ///< each record on a line of its own, which holds its items and no more
};

/// Takes the items of a file in order. Whatever is wrong with the file throws an `Error` that
/// names it and the line: `short_file` or `damaged_file`. A reader states the layout of its file:
/// it ends each record of a file read line by line, and ends every file, so that an item too many
/// or too few, a line twice over or a line lost refuses the file before anything is made of it.
class RecordReader {
public:
    RecordReader(const Files& files, std::string_view path, Layout layout = Layout::stream);

    double real();
    /// A whole number of at most 32 bits.
    int integer();
    int integer(Range valid);
    /// A whole number; any but 0 is true.
    bool flag() { return integer() != 0; }
    std::string text();

    /// In a file read line by line, refuses what is left of the record's line; in a stream, drops
    /// it.
    void end_record();
    /// Refuses the file when any item is left after its last record.
    void end_file();
    bool at_end() const;

    /// Refuses the file for the item just read; `reason` is in Italian.
    [[noreturn]] void reject(std::string_view reason) const;

private:
    template <class Test>
    std::string_view take_while(Test passes);
    bool take(char byte);
    void start_item();
    void end_item();
    void take_line_end();
    int line_at(std::size_t position) const;

    std::string path_;
    std::string bytes_;
    Layout layout_;
    bool in_record_ = false;  // an item of the record in hand has been read
    std::size_t position_ = 0;
    std::size_t item_start_ = 0;
};

/// Builds the bytes of a file, for `Files::write`.
class RecordWriter {
public:
    /// One line. Numbers read back to the same value; enums and flags are their numbers; a double
    /// quote in a text becomes an apostrophe.
    template <class... Items>
    void record(const Items&... items) {
        (item(items), ...);
        end_record();
    }

    /// One more item on the line in hand.
    template <class Item>
    void item(const Item& value) {
        if constexpr (std::floating_point<Item>) {
            add_real(value);
        } else if constexpr (std::integral<Item> || std::is_enum_v<Item>) {
            add_integer(static_cast<int>(value));
        } else {
            add_text(value);
        }
    }
    void end_record();

    const std::string& bytes() const;

private:
    /// Where the next item goes, after its comma, with room for `size` bytes.
    char* start_item(std::size_t size) {
        char* const start = room(size + 1);
        if (length_ == 0 || start[-1] == '\n') {
            return start;
        }
        *start = ',';
        return start + 1;
    }
    /// Room for `size` bytes after those written.
    char* room(std::size_t size) {
        return bytes_.size() - length_ >= size ? bytes_.data() + length_ : more_room(size);
    }
    char* more_room(std::size_t size);
    void written_up_to(const char* end) { length_ = static_cast<std::size_t>(end - bytes_.data()); }
    void add_real(double value);
    void add_integer(int value);
    void add_text(std::string_view text);

    // The bytes written, followed by room for more, which `bytes` cuts off: each number is written
    // straight into the room, without a string of its own.
    mutable std::string bytes_;
    std::size_t length_ = 0;  // of the bytes written
    RecentExactTexts recent_numbers_;
};

}  // namespace tirn
