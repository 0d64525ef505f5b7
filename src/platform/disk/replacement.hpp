#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.hpp"
#include "platform/files.hpp"

// How files are replaced so that a failure or a kill leaves either the old ones or the new.

namespace tirn::disk {

/// A new file beside the one that it will replace. It vanishes unless it is put in place.
class Draft {
public:
    /// `path` names it in errors; `target` is native.
    Draft(std::string_view path, std::string target, Survives survives = Survives::power_cut);
    Draft(const Draft&) = delete;
    ~Draft();

    /// `bytes`, and then whatever `next_part` gives until that is nothing. When the target's folder
    /// is not found as it is spelled, the draft goes into the folder as it stands on disk, and so
    /// does the target.
    void write(std::string_view bytes, const std::function<std::string()>& next_part = {});
    /// For what survives a kill alone, in place of `put_in_place`: the draft takes the target's
    /// name where nothing stands under it. Where an older file does, it goes just before, which
    /// spares the disk the immediate write that guards a file renamed over another against a power
    /// cut. When none stands under the target's name, one in small letters or in capitals gives
    /// the draft its name, and goes.
    void replace_older();
    void put_in_place();

    std::string name() const;
    /// From now on it is up to the journal that lists it.
    void keep() { draft_.clear(); }

private:
    std::string path_;
    std::string target_;
    std::string draft_;
    Survives survives_;
};

/// A file that goes with the data that it came from, by its native path from the journal's folder.
struct Obsolete {
    std::string path;
    bool may_stay;  // what no calculation reads: a file that cannot be deleted is no failure
};

/// Lists the drafts of a folder that are complete and must all be put in place, and then the files
/// that must go. Should the process be killed on the way, the journal is left, and the next one
/// does the rest.
class Journal {
public:
    /// Waits for any other process that has the journal of this folder in hand.
    Journal(std::string_view folder, std::string native);

    static bool is_left_in(const std::string& native);

    /// The drafts have reached the disk; so does the journal that lists them.
    void commit(const std::vector<std::unique_ptr<Draft>>& drafts,
                const std::vector<Obsolete>& obsolete) const;
    /// Puts them in place, and the folder reaches the disk.
    void carry_out() const;
    /// Deletes the drafts of the folder that no process is writing any more, and that no journal
    /// lists once this one is carried out: those of writes killed on the way.
    void remove_abandoned_drafts() const;

private:
    void put_in_place(const std::string& draft) const;
    void remove(const Obsolete& file) const;

    std::string folder_;
    std::string native_;
    Descriptor lock_;
};

}  // namespace tirn::disk
