#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/console/page.hpp"
#include "platform/console/terminal.hpp"
#include "platform/screen.hpp"

namespace tirn {

/// Knows what a terminal can do and what it shows, and words the change to a new screen.
class Display {
public:
    /// Asks for kitty graphics, the size of a cell, and last the device attributes, to which
    /// nearly every terminal answers.
    static constexpr std::string_view questions =
        "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[c";

    /// Takes the answers out of `input`, leaving the keys. True once the last has come.
    bool take_answers(std::string& input);

    /// The bytes that make the terminal show `screen`.
    std::string update(const Screen& screen, TerminalSize size);
    /// The bytes that remove a picture. The next update draws everything.
    std::string forget();

    auto fields() { return std::tie(protocol_, cell_size_, shown_, picture_); }

private:
    enum class Protocol { braille, sixel, kitty };

    std::string update_picture(const Screen& screen, TerminalSize size);
    std::string update_page(Page page);

    Protocol protocol_ = Protocol::braille;
    Pixel cell_size_{10, 20};  // for a terminal whose window size is not given in pixels
    Page shown_;
    std::size_t picture_ = 0;  // fingerprint of the image on the terminal; 0 for none
};

}  // namespace tirn
