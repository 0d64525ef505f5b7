#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/error.hpp"
#include "robustness/session.hpp"
#include "support/work_folder.hpp"

namespace tirn::testing {

/// A work folder that holds every kind of file, and that each trial finds as the first one did.
///
/// Frames 1 to 4 with TELO0001 and GENE0001 brace the building CASA, whose columns are assembled.
/// Frame 5 has every kind of element, and 6 is a portal. There are the mass list 1, the beams 1 and
/// 2, and the beam 3 in the KOB format. Every job has its reports and pictures.
class Office {
public:
    /// Furnished at the first call.
    static const Office& get();

    const Files& files() const { return files_; }

    /// Runs `action` in a process of its own. The test fails, showing `description`, if that
    /// crashes, hangs, calls `require` in vain, or touches a file outside the work folder.
    void trial(const std::string& description, const std::function<void()>& action) const;

    /// Within a trial: a session that must show no internal error and write no NaN.
    Outcome visit(const Visit& visit) const;
    /// Within a trial: the files that it has written so far.
    std::vector<std::string> changed_files() const;
    /// The files that there are now, sorted by their paths from the work folder.
    std::vector<std::string> all_files() const;
    /// Within a trial: the work folder as the trial found it.
    void restore() const;

private:
    Office();
    void put_back(const std::string& path) const;

    WorkFolder surroundings_;
    std::string root_;
    Files files_;
    std::map<std::string, std::string> furniture_;  // by the path from `root_`
};

/// Fails the trial in progress unless `holds`.
void require(bool holds, const std::string& fault, const Outcome& outcome = {});

/// How often each file is damaged and each dialog visited, with a new seed every time. For a long
/// run, set the environment variable TIRN_ROUNDS.
int round_count();

}  // namespace tirn::testing
