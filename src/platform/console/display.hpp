#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/console/page.hpp"
#include "platform/console/terminal.hpp"
#include "platform/screen/screen.hpp"

namespace tirn {

/// Knows what a terminal can do and what it shows, and words the change to a new screen.
class Display {
public:
    /// Asks for kitty graphics, the size of a cell, the largest sixel image, and last the device
    /// attributes, to which nearly every terminal answers.
    static constexpr std::string_view questions =
        "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[?2;4;0S\x1b[c";

    /// Learns from one answer, given without its Esc. True when it is the last.
    bool take_answer(std::string_view answer);

    /// The bytes that make the terminal show `screen`.
    std::string update(const Screen& screen, TerminalSize size);
    /// The bytes that remove a picture. The next update draws everything.
    std::string forget();

    auto fields() { return std::tie(protocol_, cell_size_, largest_sixel_, shown_, picture_); }

private:
    enum class Protocol { braille, sixel, kitty };

    /// The width in pixels of the largest image of proportion 4:3 that the terminal can show.
    int room_for_image(TerminalSize size, Pixel cell) const;
    std::string update_picture(const Screen& screen, TerminalSize size);
    std::string update_page(Page page);

    Protocol protocol_ = Protocol::braille;
    Pixel cell_size_{10, 20};            // for a terminal whose window size is not given in pixels
    Pixel largest_sixel_{10000, 10000};  // beyond its limit, a terminal shows nothing at all
    Page shown_;
    std::size_t picture_ = 0;  // fingerprint of the image on the terminal; 0 for none
};

}  // namespace tirn
