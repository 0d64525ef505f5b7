#include "bracing/columns/assembly/frame_archives.hpp"

#include <algorithm>

#include "bracing/columns/assembly/assembly_report.hpp"
#include "frame/model/files/floor_files.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/run/error_log.hpp"

namespace tirn::bracing {
namespace {

constexpr std::string_view not_calculated = "ATTENZIONE : i controventi non sono stati calcolati";

class Gathering {
public:
    Gathering(Machine& machine, ChainState& state, const Building& building, TextOutput& report)
        : files_(machine.files),
          state_(state),
          building_(building),
          report_(report),
          log_(machine, state) {
        archives_.index.load_condition_count = building.load_condition_count();
    }

    std::optional<FrameArchives> run() {
        const std::vector<std::string> names = existing_frames();
        check_calculations(names);
        if (log_.errors() > 0) {
            return std::nullopt;
        }
        report_.lines({"file reference : " + state_.data_folder + state_.job_name, "",
                       "Assemblaggio sollecitazioni dei pilastri :", ""});
        for (const std::string& name : names) {
            take_archive(name);
        }
        if (log_.errors() > 0) {
            return std::nullopt;
        }
        report_.lines({"", "Struttura spaziale : elenco pilastri presenti e massimo ordine", ""});
        print_column_list(report_, archives_.index.columns);
        return std::move(archives_);
    }

private:
    std::vector<std::string> existing_frames() const {
        std::vector<std::string> names;
        for (const int job : building_.bracing.numbers()) {
            if (const std::string name = frame_file_name(job);
                frame_job_exists(files_, state_, name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    void check_calculations(const std::vector<std::string>& names) {
        if (!building_.distribution_done) {
            fail("ATTENZIONE : ripartizione non ancora eseguita !!!");
        }
        std::vector<int> condition_counts;
        for (const std::string& name : names) {
            const FloorForceFile forces =
                read_floor_force_file(files_, state_.data_folder + name + floor_force_extension);
            if (forces.analysis_type != AnalysisType::calculation) {
                fail_uncalculated(name);
            }
            condition_counts.push_back(forces.load_condition_count);
        }
        if (names.empty()) {
            fail("ATTENZIONE : non esistono i controventi !!!!");
            return;
        }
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
        for (const int column : merge_column_list(archives_.index.columns, forces.columns)) {
            report_.line("pilastro " + free_form(column) + " : incoerenza del massimo ordine !!!");
        }
        print_column_list(report_, forces.columns);
        archives_.frames.push_back({name, std::move(forces)});
    }

    void fail_uncalculated(const std::string& name) {
        fail("ATTENZIONE : il file " + name + " deve ancora essere calcolato !!!");
    }

    void fail(std::string_view message, std::string_view detail = "") {
        report_.line(message);
        if (!detail.empty()) {
            report_.line(detail);
        }
        log_.append_error_log(message, detail);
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
