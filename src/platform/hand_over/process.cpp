#include "platform/hand_over/process.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor.hpp"

namespace tirn {
namespace {

/// Holds "process id:descriptor". An exec keeps the id, so a suite that is started from the shell
/// of another does not take the other's memory for its own.
constexpr const char* chain_variable = "TIRN_CHAIN";

std::string process_mark() {
    return std::to_string(::getpid()) + ':';
}

int inherited_descriptor() {
    const char* value = ::getenv(chain_variable);
    const auto mark = process_mark();
    if (value == nullptr || !std::string_view(value).starts_with(mark)) {
        return -1;
    }
    return ::atoi(value + mark.size());
}

}  // namespace

Process::Process() : memory_(inherited_descriptor()), machine_(console_, clock_, Files()) {}

std::string_view Process::start() {
    if (!was_handed_over()) {
        console_.open(machine_.screen);
        return {};
    }
    handed_over_ = memory_.read();
    Unpacker unpack(unsealed(handed_over_.view()));
    unpack(console_, machine_.screen, machine_.printer);
    console_.resume();
    return unpack.rest();
}

void Process::hand_over(std::string_view path, const std::function<void(Packer&)>& pack_cargo) {
    const auto executable = machine_.files.native_path(path);
    machine_.printer.spool();
    console_.suspend(machine_.screen);

    // The cargo follows the machine to the end. The bytes are counted first, so that room is made
    // once: the state grows along a run by the matrices and forces of each program.
    const auto pack_all = [&](Packer& pack) {
        pack(console_, machine_.screen, machine_.printer);
        pack_cargo(pack);
    };
    Packer count(Packer::Mode::counting);
    pack_all(count);
    Packer pack;
    pack.reserve(count.counted() + seal_size);
    pack_all(pack);
    memory_.assign(sealed(pack.take()));
    ::setenv(chain_variable, (process_mark() + std::to_string(memory_.descriptor())).c_str(), 1);
    ::execl(executable.c_str(), executable.c_str(), nullptr);

    const int code = errno;
    console_.resume();
    throw error_from_errno(code, std::string(path));
}

void Process::end(bool keep_text, const std::string& complaint) {
    console_.close(machine_.screen, keep_text);
    for (const auto& document : machine_.printer.documents()) {
        write_all(STDOUT_FILENO, "Stampa salvata in " + document + '\n');
    }
    const bool already_in_view =
        keep_text && console_.has_display() && ::isatty(STDERR_FILENO) != 0;
    if (!complaint.empty() && !already_in_view) {
        write_all(STDERR_FILENO, complaint + '\n');
    }
}

}  // namespace tirn
