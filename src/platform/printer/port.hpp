#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/files.hpp"

namespace tirn {

/// A printer that is a path: a device, a pipe or a file. It stays open for a whole job, across
/// hand-overs too, since a spooler takes its closing for the end of the job.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    ~Port() { close(); }

    /// Throws `out_of_paper` when the port is full, and `device_fault` for any other failure.
    void send(const Files& files, std::string_view device, std::string_view bytes);
    void close();

    auto fields() { return std::tie(descriptor_); }

private:
    int descriptor_ = -1;
};

}  // namespace tirn
