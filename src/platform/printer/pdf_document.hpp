#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/bitmap.hpp"

namespace tirn {

/// An A4 document. Lengths are in points, from the lower left corner of the page.
class PdfDocument {
public:
    static constexpr double page_width = 595.28;
    static constexpr double page_height = 841.89;

    /// How a text is set: every character is `pitch` wide.
    struct Type {
        double size;
        double pitch;
        bool bold;
    };

    PdfDocument();

    /// `bytes` are in code page 437.
    void add_text(Point start, Type type, std::string_view bytes);
    void add_picture(Point lower_left, Point size, const Bitmap& picture);
    /// A page on which nothing was put is left out.
    void end_page();

    bool empty() const { return pages_.empty() && content_.empty(); }
    /// Closes the last page and the document.
    void finish();
    /// The bytes of the file since the last call.
    std::string take_bytes();

private:
    /// Gives the reference to the new object.
    std::string add_object(std::string_view body);
    std::string add_stream(std::string_view entries, std::string_view data);

    std::size_t taken_ = 0;  // bytes of the file before those in hand
    std::string file_;
    std::vector<std::size_t> offsets_;  // of the objects, by number from 1
    std::string fonts_;
    std::vector<std::string> pages_;
    std::string content_;   // of the page in hand
    std::string pictures_;  // its resources
};

}  // namespace tirn
