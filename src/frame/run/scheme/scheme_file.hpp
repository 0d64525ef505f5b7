#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "platform/screen/screen.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/numbered.hpp"
#include "shared/picture/point_code.hpp"

// TIRNnnnn.SCH: the structural scheme of a job in pixels, as its last run drew it.

namespace tirn {

/// The grid of dots that fills a panel.
struct SchemeDots {
    Pixel first;    // lower left
    Pixel last;     // upper right
    Pixel spacing;  // never negative; 0 when the dots are less than a pixel apart

    friend bool operator==(SchemeDots, SchemeDots) = default;
};

/// How many pictures of each kind the run has stored.
struct PictureCounts {
    int moments = 0;            // DMG
    int shears = 0;             // DTG
    int deformed_shapes = 0;    // DEF
    int beam_line_moments = 0;  // DMA
    int beam_line_shears = 0;   // DTA

    friend bool operator==(PictureCounts, PictureCounts) = default;
};

/// The pen steps have no colour of their own.
struct SchemeFile {
    int screen_mode = 0;
    int text_rows = 0;
    int text_columns = 0;
    Colour text_colour = 0;   // of node numbers and restraints
    Colour frame_colour = 0;  // of members and panels

    Numbered<TextCell> node_points;  // where each node's number is printed
    std::vector<PenStep> restraint_lines;
    std::vector<Pixel> restraint_circles;  // centres
    int circle_radius = 0;                 // pixels along x
    std::vector<PenStep> member_lines;
    std::vector<PenStep> panel_outlines;
    std::vector<SchemeDots> panel_dots;

    std::optional<PictureCounts> picture_counts;  // there once the diagrams are drawn

    friend bool operator==(const SchemeFile&, const SchemeFile&) = default;
};

/// That of the job in hand.
std::string scheme_file_path(const CommonState& state);

void write_scheme_file(const Files& files, std::string_view path, const SchemeFile& scheme);
void append_picture_counts(const Files& files, std::string_view path, const PictureCounts& counts);

/// Throws when the file is missing or its scheme is damaged; damaged counts are merely absent.
SchemeFile read_scheme_file(const Files& files, std::string_view path);

}  // namespace tirn
