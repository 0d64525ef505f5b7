#include "platform/printer/printer.hpp"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/hand_over/archive.hpp"
#include "platform/printer/typesetter.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::string_view document_folder = "stampe";
constexpr std::size_t largest_piece = 100'000;  // bytes of text held before they are spooled

/// A piece of a print job: text, and then a picture unless that is empty.
struct JobPiece {
    std::string text;
    Bitmap picture;
    PaperSize size{};  // of the picture

    auto fields() { return std::tie(text, picture, size); }
};

/// With its length in front.
std::string packed(JobPiece piece) {
    Packer pack;
    pack(piece);
    auto bytes = pack.take();
    pack(bytes);
    return pack.take();
}

bool makes_documents(std::string_view device) {
    device.remove_suffix(device.ends_with(':') ? 1 : 0);
    const auto name = upper_case(device);
    return name == "PRN" || name == "LPT1" || name == "LPT2" || name == "LPT3";
}

/// Sets a spooled job a few pages at a time: that of a long series has thousands.
class JobPages {
public:
    explicit JobPages(const InheritedMemory& spool) : spool_(spool) {
        while (!finished_ && document_.empty()) {
            set_next_piece();
        }
    }

    bool are_blank() const { return document_.empty(); }

    /// The next bytes of the PDF; none after the last.
    std::string next_part() {
        auto part = document_.take_bytes();
        for (; part.empty() && !finished_; part = document_.take_bytes()) {
            set_next_piece();
        }
        return part;
    }

private:
    void set_next_piece() {
        std::size_t length = 0;
        const auto header = spool_.read(offset_, sizeof length);
        if (header.empty()) {
            typesetter_.end_page();
            document_.finish();
            finished_ = true;
            return;
        }
        Unpacker{header}(length);
        JobPiece piece;
        Unpacker{spool_.read(offset_ + header.size(), length)}(piece);
        offset_ += header.size() + length;

        typesetter_.print(piece.text);
        if (!piece.picture.runs.empty()) {
            typesetter_.print(piece.picture, piece.size);
        }
    }

    const InheritedMemory& spool_;
    std::size_t offset_ = 0;
    bool finished_ = false;
    PdfDocument document_;
    Typesetter typesetter_{document_};
};

}  // namespace

void Printer::send(std::string_view device, std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    if (!makes_documents(device)) {
        port_.send(files_, device, bytes);
        return;
    }
    if (pending_.empty()) {
        require_room_for_documents();
    }
    pending_ += bytes;
    if (pending_.size() > largest_piece) {
        spool();
    }
}

void Printer::hard_copy(std::string_view device, const Screen& screen, PaperSize size) {
    if (makes_documents(device)) {
        require_room_for_documents();
        spool_.append(packed({std::exchange(pending_, {}), inked(rasterise(screen)), size}));
    } else {
        port_.send(files_, device, escp_bit_image(rasterise(screen), size));
    }
}

void Printer::spool() {
    if (!pending_.empty()) {
        spool_.append(packed({std::exchange(pending_, {}), {}}));
    }
}

void Printer::finish_job() {
    port_.close();
    spool();
    if (spool_.read(0, 1).empty()) {
        return;
    }
    if (JobPages pages(spool_); !pages.are_blank()) {
        files_.make_folder(document_folder);
        const auto path = next_document_path();
        files_.write_in_parts(path, [&] { return pages.next_part(); });
        documents_.push_back(path);
    }
    spool_.assign("");
}

/// The user hears of it at the start of a job, not after a series of a hundred runs.
void Printer::require_room_for_documents() const {
    const auto is_writable = [&](const std::string& folder) {
        return ::access(files_.native_path(folder).c_str(), W_OK | X_OK) == 0;
    };
    const auto folder = std::string(document_folder) + '/';
    if (!is_writable(folder) && (errno != ENOENT || !is_writable("."))) {
        throw Error(ErrorNumber::device_fault, "impossibile scrivere in " + folder);
    }
}

/// Named by date and time, so that the folder lists its documents in the order of printing.
std::string Printer::next_document_path() const {
    const auto stem = std::string(document_folder) + '/' + clock_.now().sortable_text();
    for (int number = 1;; ++number) {
        const auto digits = std::to_string(number);
        auto path = stem + '-' + repeated("0", 2 - text_width(digits)) + digits + ".pdf";
        if (!files_.exists(path)) {
            return path;
        }
    }
}

}  // namespace tirn
