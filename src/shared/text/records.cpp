/*
 * Reads comma-parted items from a file held whole in memory, and builds such files in a growing
 * buffer. Each read passes through start_item, which skips space and marks where the item begins;
 * reject turns that mark into a line number only when something fails. In a file read line by
 * line, end_record must follow each record's last item before the next is read, as in_record_
 * makes a line end in between an error. The writer asks for room, writes into it and reports where
 * it stopped; a pointer into the room holds only until room is next asked for.
 */
#include "shared/text/records.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/error.hpp"
#include "platform/text.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

constexpr auto is_blank = [](char byte) { return byte == ' ' || byte == '\t'; };
constexpr auto is_line_end = [](char byte) { return byte == '\n' || byte == '\r'; };
constexpr auto is_space = [](char byte) { return is_blank(byte) || is_line_end(byte); };
constexpr auto is_in_number = [](char byte) { return byte != ',' && !is_space(byte); };

}  // namespace

RecordReader::RecordReader(const Files& files, std::string_view path, Layout layout)
    : path_(path), bytes_(files.read(path)), layout_(layout) {
    // With nothing but these bytes the search gives npos, and npos + 1 wraps to 0, so the whole
    // text goes. Otherwise the last item now ends the bytes, and at_end() holds right after it.
    bytes_.erase(bytes_.find_last_not_of("\x1a \t\r\n") + 1);
}

template <class Test>
std::string_view RecordReader::take_while(Test passes) {
    const std::size_t start = position_;
    while (position_ < bytes_.size() && passes(bytes_[position_])) {
        ++position_;
    }
    return std::string_view(bytes_.data() + start, position_ - start);
}

bool RecordReader::take(char byte) {
    const bool found = !at_end() && bytes_[position_] == byte;
    position_ += found ? 1 : 0;
    return found;
}

void RecordReader::start_item() {
    // Most items stand right where the last one ended; the loops are written out rather than
    // left to take_while, as every item of a file passes here.
    const std::size_t size = bytes_.size();
    // A comma is no space: in "a,,b" the second item starts on the second comma, and text()
    // returns it empty.
    if (position_ < size && !is_space(bytes_[position_])) {
        item_start_ = position_;
        in_record_ = true;
        return;
    }
    while (position_ < size && is_blank(bytes_[position_])) {
        ++position_;
    }
    // Only blanks are skipped so far, so a line end here belongs to the open record. item_start_
    // must not have moved yet, or the message would name the wrong line.
    if (layout_ == Layout::line_by_line && in_record_ &&
        (position_ == size || is_line_end(bytes_[position_]))) {
        reject("dati mancanti");  // on the line of the record's last item
    }
    while (position_ < size && is_space(bytes_[position_])) {
        ++position_;
    }
    item_start_ = position_;
    if (at_end()) {
        throw Error(ErrorNumber::short_file,
                    path_ + ", dopo la riga " + std::to_string(line_at(position_)));
    }
    in_record_ = true;
}

void RecordReader::end_item() {
    take_while(is_blank);
    // A line end is left standing: start_item and end_record both need to see it.
    if (!take(',') && !at_end() && !is_line_end(bytes_[position_])) {
        reject("separatore mancante");
    }
}

double RecordReader::real() {
    start_item();
    // Most numbers stand as the suite wrote them, and need no second look. (After the last byte
    // comes the null character that ends every string.)
    double value = 0;
    const char* const start = bytes_.data() + position_;
    const auto [end, problem] = read_exact(start, bytes_.data() + bytes_.size(), value);
    // position_ has not moved yet, so whatever fails here is read again below from its first byte.
    // That includes the last number of a line ending in CR LF, where the next byte is the CR.
    if (problem == std::errc{} && (*end == ',' || *end == '\n') && std::isfinite(value)) {
        position_ += static_cast<std::size_t>(end - start) + (*end == ',' ? 1 : 0);
        return value;
    }
    if (const auto parsed = parse_number(take_while(is_in_number))) {
        value = *parsed;
    } else {
        reject("numero non valido");
    }
    take_while(is_blank);  // blanks alone may part two numbers
    take(',');
    return value;
}

int RecordReader::integer() {
    return integer({-INT32_MAX, INT32_MAX});
}

int RecordReader::integer(Range valid) {
    const double value = real();
    // The range comes before the cast, since converting a double that does not fit an int is
    // undefined. After it, 2.0 passes as 2 and 2.5 is refused.
    if (value < valid.first || value > valid.last) {
        reject("valore fuori dai limiti");
    }
    const auto whole = static_cast<int>(value);
    if (whole != value) {
        reject("numero non intero");
    }
    return whole;
}

std::string RecordReader::text() {
    start_item();
    std::string_view item;
    if (take('"')) {
        // Stopping at a line end keeps an unclosed quote from swallowing the records below it.
        // Commas and outer blanks inside the quotes are kept.
        item = take_while([](char byte) { return byte != '"' && !is_line_end(byte); });
        if (!take('"')) {
            reject("testo non chiuso");
        }
    } else {
        item = trimmed(take_while([](char byte) { return byte != ',' && !is_line_end(byte); }));
    }
    end_item();
    return from_cp437(item);
}

void RecordReader::take_line_end() {
    // Takes one line end at most, so a blank line after it stays for the next start_item to skip.
    if (!take('\r') || (!at_end() && bytes_[position_] == '\n')) {
        take('\n');
    }
}

void RecordReader::end_record() {
    if (layout_ == Layout::line_by_line) {
        take_while(is_blank);
        if (!at_end() && !is_line_end(bytes_[position_])) {
            item_start_ = position_;
            reject("dati in eccesso");
        }
    }
    take_while([](char byte) { return !is_line_end(byte); });
    take_line_end();
    in_record_ = false;
}

void RecordReader::end_file() {
    if (layout_ == Layout::line_by_line && in_record_) {
        end_record();
    }
    take_while(is_space);
    if (!at_end()) {
        item_start_ = position_;
        reject("dati in eccesso dopo l'ultimo record");
    }
}

bool RecordReader::at_end() const {
    return position_ == bytes_.size();
}

/// Lines may end with CR LF, LF or CR alone.
int RecordReader::line_at(std::size_t position) const {
    int line = 1;
    for (std::size_t at = 0; at < position && at < bytes_.size(); ++at) {
        const bool lone_return =
            bytes_[at] == '\r' && (at + 1 == bytes_.size() || bytes_[at + 1] != '\n');
        line += bytes_[at] == '\n' || lone_return ? 1 : 0;
    }
    return line;
}

void RecordReader::reject(std::string_view reason) const {
    throw Error(ErrorNumber::damaged_file, path_ + ", riga " +
                                               std::to_string(line_at(item_start_)) + " (" +
                                               std::string(reason) + ")");
}

const std::string& RecordWriter::bytes() const {
    // The spare room is cut off but length_ stays, so writing may go on afterwards; the next item
    // then finds no room and gets more.
    bytes_.resize(length_);
    return bytes_;
}

char* RecordWriter::more_room(std::size_t size) {
    // A few hundred bytes at a time: the string doubles its capacity by itself when it must, but
    // clears what it is resized to.
    constexpr std::size_t ahead = 512;
    bytes_.resize(length_ + size + ahead);
    return bytes_.data() + length_;
}

void RecordWriter::end_record() {
    char* const end = room(1);
    *end = '\n';
    written_up_to(end + 1);
}

void RecordWriter::add_real(double value) {
    written_up_to(recent_numbers_.write(start_item(exact_text_room), value));
}

void RecordWriter::add_integer(int value) {
    written_up_to(write_integer(start_item(integer_text_room), value));
}

void RecordWriter::add_text(std::string_view text) {
    auto stored = to_cp437(text);
    // The reader knows no escape for a quote and refuses a line end within a text, so neither may
    // be stored.
    std::ranges::replace(stored, '"', '\'');
    std::ranges::replace_if(stored, is_line_end, ' ');
    char* const start = start_item(stored.size() + 2);
    start[0] = '"';
    std::ranges::copy(stored, start + 1);
    start[stored.size() + 1] = '"';
    written_up_to(start + stored.size() + 2);
}

}  // namespace tirn
