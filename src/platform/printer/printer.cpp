#include "platform/printer/printer.hpp"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/archive.hpp"
#include "platform/printer/typesetter.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::string_view document_folder = "stampe";

/// A piece of a print job: text, and then a picture unless that is empty.
struct JobPiece {
    std::string text;
    Bitmap picture;

    auto fields() { return std::tie(text, picture); }
};

std::string packed(JobPiece piece) {
    Packer pack;
    pack(piece);
    return pack.take();
}

bool makes_documents(std::string_view device) {
    device.remove_suffix(device.ends_with(':') ? 1 : 0);
    const auto name = upper_case(device);
    return name == "PRN" || name == "LPT1" || name == "LPT2" || name == "LPT3";
}

void typeset(std::string_view job, PdfDocument& document) {
    Typesetter typesetter(document);
    for (Unpacker unpack(job); !unpack.at_end();) {
        JobPiece piece;
        unpack(piece);
        typesetter.print(piece.text);
        if (!piece.picture.runs.empty()) {
            typesetter.print(piece.picture);
        }
    }
    typesetter.end_page();
}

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
}

void Printer::hard_copy(std::string_view device, const Screen& screen) {
    if (makes_documents(device)) {
        require_room_for_documents();
        spool_.append(packed({std::exchange(pending_, {}), inked(rasterise(screen))}));
    } else {
        port_.send(files_, device, escp_bit_image(rasterise(screen)));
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
    const auto job = spool_.read();
    if (job.empty()) {
        return;
    }
    spool_.assign("");

    PdfDocument document;
    typeset(job, document);
    if (!document.empty()) {
        files_.make_folder(document_folder);
        const auto path = next_document_path();
        files_.write(path, document.finish());
        documents_.push_back(path);
    }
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
