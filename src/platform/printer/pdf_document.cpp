/*
 * Writes a PDF piece by piece, so that finished bytes can be taken away while later pages are
 * still being set. Text and pictures gather as drawing commands for the page in hand; ending the
 * page turns them into objects. Each object's offset in the whole file is noted as it is added,
 * because the cross-reference table at the end needs them all. Finishing adds the page tree, that
 * table and the trailer, so nothing can be added afterwards.
 */
#include "platform/printer/pdf_document.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr double courier_width = 0.6;  // of the type size

/// The page tree is written last, but every page names it.
constexpr std::string_view page_tree = "1 0 R";

/// A number followed by a blank.
std::string operand(double value) {
    // PDF numbers take no exponent and need a decimal point, which the fixed format gives in any
    // locale.
    std::array<char, 32> buffer;
    char* const end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, 3).ptr;
    return std::string(buffer.data(), end) + ' ';
}

/// A character as the standard fonts have it.
struct Letter {
    char code;
    bool is_symbol = false;
};

Letter letter_of(unsigned char byte) {
    // The two strings run in parallel: the place of a character in the first is that of its Symbol
    // font code in the second, so both must change together.
    constexpr std::u32string_view symbols = U"αΓπΣστΦΘΩδφε∞≥≤≈√";
    constexpr std::string_view symbol_codes = "aGpSstFQWdfe\xA5\xB3\xA3\xBB\xD6";

    const char32_t character = cell_character(byte);
    if (character < 0x100) {
        return {static_cast<char>(character)};
    }
    if (const auto place = symbols.find(character); place != std::u32string_view::npos) {
        return {symbol_codes[place], true};
    }
    switch (character) {
        case U'─': return {'-'};
        case U'═': return {'='};
        case U'│':
        case U'║': return {'|'};
        // Corners and crossings of box lines become a plus sign, and whatever else the fonts lack
        // a question mark.
        default: return {character > U'─' && character <= U'╬' ? '+' : '?'};
    }
}

}  // namespace

// The first offset is a placeholder for object 1, the page tree, so the fonts become objects 2 to
// 4. The bytes above 127 in the second line mark the file as binary for programs that transfer it.
PdfDocument::PdfDocument() : file_("%PDF-1.4\n%\xE0\xE8\xEC\xF2\n"), offsets_{0} {
    const std::string font = "<< /Type /Font /Subtype /Type1 /BaseFont ";
    fonts_ = "/Plain " + add_object(font + "/Courier /Encoding /WinAnsiEncoding >>");
    fonts_ += " /Bold " + add_object(font + "/Courier-Bold /Encoding /WinAnsiEncoding >>");
    fonts_ += " /Greek " + add_object(font + "/Symbol >>");
}

void PdfDocument::add_text(Point start, Type type, std::string_view bytes) {
    // Horizontal scaling in percent, which makes a Courier character exactly one pitch wide. At
    // size 10 it is 6 points wide by nature, so a pitch of 3 gives 50.
    const double squeeze = 100 * type.pitch / (courier_width * type.size);
    for (std::size_t done = 0; done < bytes.size();) {
        // Symbols have widths of their own, so each is placed alone.
        const bool is_symbol = letter_of(bytes[done]).is_symbol;
        content_ += is_symbol ? "BT /Greek " : type.bold ? "BT /Bold " : "BT /Plain ";
        content_ += operand(type.size) + "Tf " + operand(squeeze) + "Tz " +
                    operand(start.x + static_cast<double>(done) * type.pitch) + operand(start.y) +
                    "Td (";
        // Takes at least one character, then goes on to the next symbol unless it began with one.
        // An "a", an alpha and a "b" thus make three text objects, at 0, 1 and 2 pitches from the
        // start.
        do {
            const char code = letter_of(bytes[done++]).code;
            // Parentheses and backslashes have a meaning inside a PDF string, so they are escaped.
            content_ += code == '(' || code == ')' || code == '\\' ? "\\" : "";
            content_ += code;
        } while (!is_symbol && done < bytes.size() && !letter_of(bytes[done]).is_symbol);
        content_ += ") Tj ET\n";
    }
}

void PdfDocument::add_picture(Point lower_left, Point size, const Bitmap& picture) {
    // The count of objects grows with each picture, so names do not repeat. It is read before the
    // picture is added: the first one in a new document is Picture4, in object 5.
    const auto name = "/Picture" + std::to_string(offsets_.size());
    // The Decode entry swaps the values, since a set bit is ink here but white in DeviceGray.
    pictures_ +=
        name + ' ' +
        add_stream("/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) +
                       " /Height " + std::to_string(picture.height) +
                       " /ColorSpace /DeviceGray /BitsPerComponent 1 /Decode [1 0]"
                       " /Filter /RunLengthDecode",
                   picture.runs) +
        ' ';
    // An image fills a unit square, which the matrix stretches to `size` and moves into place; q
    // and Q keep that from what follows.
    content_ += "q " + operand(size.x) + "0 0 " + operand(size.y) + operand(lower_left.x) +
                operand(lower_left.y) + "cm " + name + " Do Q\n";
}

void PdfDocument::end_page() {
    if (content_.empty()) {
        return;
    }
    // The content must be a complete object before the page that refers to it is begun, as objects
    // are written one after another.
    const auto content = add_stream("", content_);
    pages_.push_back(add_object("<< /Type /Page /Parent " + std::string(page_tree) +
                                " /MediaBox [0 0 " + operand(page_width) + operand(page_height) +
                                "] /Resources << /Font << " + fonts_ + " >> /XObject << " +
                                pictures_ + ">> >> /Contents " + content + " >>"));
    content_.clear();
    pictures_.clear();
}

void PdfDocument::finish() {
    end_page();
    const auto catalog = add_object("<< /Type /Catalog /Pages " + std::string(page_tree) + " >>");

    // Object 1 is written by hand, as its number was reserved, and its true offset now replaces
    // the placeholder. The last page must have been ended by then, to be among the kids.
    offsets_.front() = taken_ + file_.size();
    file_ += "1 0 obj\n<< /Type /Pages /Count " + std::to_string(pages_.size()) + " /Kids [";
    for (const auto& page : pages_) {
        file_ += page + ' ';
    }
    file_ += "] >>\nendobj\n";

    const auto table = std::to_string(taken_ + file_.size());
    // One more than the objects, for the free entry 0 that heads the table. A document with one
    // page of text has 7 objects and 8 entries.
    const auto entries = std::to_string(offsets_.size() + 1);
    file_ += "xref\n0 " + entries + "\n0000000000 65535 f \n";
    for (const auto offset : offsets_) {
        const auto digits = std::to_string(offset);
        // An entry must be exactly 20 bytes long, with the blank before the line end: offset 123
        // is written as 0000000123.
        file_ += repeated("0", 10 - text_width(digits)) + digits + " 00000 n \n";
    }
    file_ += "trailer\n<< /Size " + entries + " /Root " + catalog + " >>\nstartxref\n" + table +
             "\n%%EOF\n";
}

std::string PdfDocument::take_bytes() {
    // Offsets count from the start of the file, so the bytes given away are added up: after 1000
    // taken and 200 in hand, the next object starts at 1200.
    taken_ += file_.size();
    return std::exchange(file_, {});
}

std::string PdfDocument::add_object(std::string_view body) {
    // The offset is stored first, so that the new size is the object's number.
    offsets_.push_back(taken_ + file_.size());
    const auto number = std::to_string(offsets_.size());
    file_ += number + " 0 obj\n";
    file_ += body;
    file_ += "\nendobj\n";
    return number + " 0 R";
}

std::string PdfDocument::add_stream(std::string_view entries, std::string_view data) {
    // The length covers the data alone, without the line break before endstream.
    return add_object("<< " + std::string(entries) + " /Length " + std::to_string(data.size()) +
                      " >>\nstream\n" + std::string(data) + "\nendstream");
}

}  // namespace tirn
