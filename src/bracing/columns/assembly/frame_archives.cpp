/*
 * Gathers the column forces of a building's frames, after checking that they belong to the
 * distribution as the files now give it. The floor forces stored for each frame are compared with
 * shares worked out afresh. Gathering first runs these checks over all frames, then reads the
 * archives one by one, merging their columns into a common index. Errors go to the report and the
 * log, whose count decides at two points whether the run ends without a result.
 */
#include "bracing/columns/assembly/frame_archives.hpp"

#include <algorithm>
#include <cmath>

#include "bracing/building/building_name.hpp"
#include "bracing/building/stored_elements.hpp"
#include "bracing/columns/assembly/assembly_report.hpp"
#include "bracing/distribution/element_files.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/run/error_log.hpp"

namespace tirn::bracing {
namespace {

constexpr std::string_view not_calculated = "ATTENZIONE : i controventi non sono stati calcolati";

/// The floor forces that a distribution of the building, as its files now stand, gives each frame.
/// A frame that the last distribution left out, or whose stiffness has changed since, was
/// calculated with other forces than these.
class DistributedShares {
public:
    // The distribution is worked out from elements_, so that member must be declared, and thus
    // built, before distribution_.
    DistributedShares(const Files& files, const Configuration& folders, const Building& building)
        : elements_(read_bracing_elements(files, folders, building)),
          distribution_(distribute_forces(building, elements_.usable)) {}

    bool are_those_of(const std::string& frame, const FloorForceFile& forces) const {
        const ElementFile* const file = find_frame(frame);
        // Without a distribution, or for a frame that is absent or faulty in it, there is nothing
        // to compare with; the answer is then no, which the caller reports as an error.
        if (!distribution_ || !file || file->fault != ElementFault::none) {
            return false;
        }
        const ElementShares& shares = distribution_->shares[file->element];
        for (const int condition : shares.numbers()) {
            // Unequal floor counts already mean another calculation, and the test keeps the floor
            // index below within both lists.
            if (shares[condition].size() != forces.floors.size()) {
                return false;
            }
            for (const int floor : shares[condition].numbers()) {
                const double share = shares[condition][floor].force;
                const double difference = forces.floors[floor].force[condition] - share;
                // A share of 5000 may differ by 0.005. Below 1 the bound stays at 1e-6, so that a
                // share of zero does not demand exact equality.
                if (std::abs(difference) > tolerance * std::max(1.0, std::abs(share))) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    static constexpr double tolerance = 1e-6;  // relative, above 1 kg

    const ElementFile* find_frame(const std::string& name) const {
        for (const FamilyFiles& family : elements_.families) {
            if (family.family == ElementFamily::frame) {
                const auto found = std::ranges::find(family.files, name, &ElementFile::name);
                return found == family.files.end() ? nullptr : &*found;
            }
        }
        return nullptr;
    }

    BuildingElements elements_;
    std::optional<Distribution> distribution_;
};

class Gathering {
public:
    Gathering(Machine& machine, ChainState& state, const Building& building, TextOutput& report)
        : files_(machine.files),
          state_(state),
          building_(building),
          report_(report),
          log_(machine, state) {
        // The index takes the building's count, not that of a frame; take_archive turns away
        // archives with another.
        archives_.index.load_condition_count = building.load_condition_count();
    }

    std::optional<FrameArchives> run() {
        const std::vector<StoredElement> frames = frames_to_assemble();
        check_calculations(frames);
        // The checks have gone through all frames by now, so the user gets their errors together.
        // No archive is read if there was one.
        if (log_.errors() > 0) {
            return std::nullopt;
        }
        report_.lines({"file reference : " + building_path(state_), "",
                       "Assemblaggio sollecitazioni dei pilastri :", ""});
        for (const StoredElement& frame : frames) {
            take_archive(frame.name);
        }
        if (log_.errors() > 0) {
            return std::nullopt;
        }
        report_.lines({"", "Struttura spaziale : elenco pilastri presenti e massimo ordine", ""});
        print_column_list(report_, archives_.index.columns);
        // This empties the member, so a Gathering can run only once.
        return std::move(archives_);
    }

private:
    /// Also one that took a share of the forces and has lost its data file: its columns would
    /// otherwise be missed in silence.
    std::vector<StoredElement> frames_to_assemble() const {
        auto frames = find_stored_elements(files_, state_, frame_job_prefix, building_.bracing);
        std::erase_if(frames, [](const StoredElement& frame) {
            // A data file alone keeps a frame in the list, as do both floor files without it;
            // check_calculations then names what lacks. A single floor file without data is
            // dropped.
            return !frame.has_data && !frame.has_floor_files();
        });
        return frames;
    }

    void check_calculations(const std::vector<StoredElement>& frames) {
        if (!building_.distribution_done) {
            fail("ATTENZIONE : ripartizione non ancora eseguita !!!");
        }
        const DistributedShares shares(files_, state_, building_);
        std::vector<int> condition_counts;
        for (const StoredElement& frame : frames) {
            if (const std::string missing = frame.missing_file(); !missing.empty()) {
                fail("ATTENZIONE : manca il file " + missing + " !!!");
                // Its floor forces are not read, and its condition count stays out of the
                // comparison below.
                continue;
            }
            const FloorForceFile forces = read_floor_force_file(
                files_, state_.data_folder + frame.name + floor_force_extension);
            if (forces.analysis_type != AnalysisType::calculation) {
                // The shares are compared only after a distribution and with equal condition
                // counts. Another count has its own message in check_condition_counts, and would
                // not fit the comparison, which indexes the frame's forces by the building's
                // conditions.
                fail_uncalculated(frame.name);
            } else if (building_.distribution_done &&
                       forces.load_condition_count == building_.load_condition_count() &&
                       !shares.are_those_of(frame.name, forces)) {
                fail("ATTENZIONE : le forze di piano del controvento " + frame.name +
                         " non sono quelle della ripartizione !!!",
                     "ripetere la ripartizione e il calcolo dei controventi");
            }
            condition_counts.push_back(forces.load_condition_count);
        }
        if (frames.empty()) {
            fail("ATTENZIONE : non esistono i controventi !!!!");
        } else if (!condition_counts.empty()) {
            // Skipped when no frame had all its files, since the minimum and front() need at least
            // one count.
            check_condition_counts(condition_counts);
        }
    }

    void check_condition_counts(const std::vector<int>& condition_counts) {
        // The two tests are independent. With 4 conditions in the building, counts of 4 and 3 fail
        // the first alone, 3 and 3 the second alone, and 3 and 4 both.
        if (std::ranges::min(condition_counts) != std::ranges::max(condition_counts)) {
            fail(not_calculated, "TUTTI per lo stesso numero di condizioni di carico !!!");
        }
        if (condition_counts.front() != building_.load_condition_count()) {
            fail(not_calculated,
                 "per lo stesso numero di condizioni di carico della RIPARTIZIONE !!!");
        }
    }

    void take_archive(const std::string& name) {
        report_.line("controvento " + name + " :");
        const std::string path = state_.data_folder + name + column_force_extension;
        if (!files_.exists(path)) {
            report_.lines({"ATTENZIONE !!! non esiste il file relativo ai pilastri !!!", ""});
            log_.append_error_log("ATTENZIONE !!! non esiste il file " + name +
                                  ".PIL relativo ai pilastri !!!");
            return;
        }
        FrameColumnForces forces = read_column_force_file(files_, path);
        if (forces.load_condition_count != building_.load_condition_count()) {
            fail_uncalculated(name);  // the archive is that of an earlier run
            return;
        }
        // FrameBearing would take a zero cos for an upright frame, and with both at zero the
        // moments would vanish from the sums.
        if (forces.frame_sin == 0 && forces.frame_cos == 0) {
            fail("ATTENZIONE : la giacitura del controvento " + name + " non e' definita !!!");
            return;
        }
        // Differing top orders are only reported: the merged list keeps the higher one and the run
        // goes on.
        for (const int column : merge_column_list(archives_.index.columns, forces.columns)) {
            report_.line("pilastro " + free_form(column) + " : incoerenza del massimo ordine !!!");
        }
        // Printed before the forces are moved into the archive list on the next line.
        print_column_list(report_, forces.columns);
        archives_.frames.push_back({name, std::move(forces)});
    }

    void fail_uncalculated(const std::string& name) {
        fail("ATTENZIONE : il file " + name + " deve ancora essere calcolato !!!");
    }

    void fail(std::string_view message, std::string_view detail = "") {
        log_.report_error(report_, message, detail);
    }

    const Files& files_;
    const ChainState& state_;
    const Building& building_;
    TextOutput& report_;
    ErrorLog log_;
    FrameArchives archives_;
};

}  // namespace

std::optional<FrameArchives> gather_frame_archives(Machine& machine, ChainState& state,
                                                   const Building& building, TextOutput& report) {
    return Gathering(machine, state, building, report).run();
}

}  // namespace tirn::bracing
