/*
 * Runs one program of the chain and turns the outcome into an exit status. The chain state is
 * unpacked first, then the program runs, and the successor that it names gets the state packed
 * again. What is thrown on the way becomes an `Ending`, and the last print job is finished whether
 * the run succeeded or not.
 */
#include "shared/chain/program_main.hpp"

#include "platform/hand_over/process.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {
namespace {

enum class ExitStatus { finished = 0, failed = 1, out_of_keys = 2 };

struct Ending {
    ExitStatus status = ExitStatus::finished;
    std::string complaint;
};

void run_and_hand_over(Process& process, const ChainLink& link) {
    const std::string_view cargo = process.start();
    // A launcher has no `take_over`, so it leaves the cargo unread.
    if (link.take_over) {
        Unpacker unpack(cargo);
        link.take_over(unpack);
    }
    const Program successor = link.run(process.machine());
    // Must come before the hand-over: a failure that was put off during the run then keeps the
    // successor from being started.
    process.machine().throw_deferred_failure();
    if (successor != Program::none) {
        process.hand_over(link.state.program_folder + program_name(successor), link.pass_on);
    }
}

/// Runs `action`, and tells the user of whatever it throws.
Ending guarded(Dialog dialog, const std::function<void()>& action) {
    // `Stop` is not a `std::exception` and needs its own handler. The general handler stays last,
    // or it would take whichever of the others derive from it.
    try {
        action();
        return {};
    } catch (const EndOfInput&) {
        const std::string complaint = "Fine dei dati in ingresso : procedura interrotta";
        dialog.lines({"", complaint});
        return {ExitStatus::out_of_keys, complaint};
    } catch (const Stop& stop) {
        return {ExitStatus::failed, stop.reason};
    } catch (const Error& error) {
        return {ExitStatus::failed, dialog.show_error(error)};
    } catch (const std::exception& surprise) {
        return {ExitStatus::failed, dialog.show_error({ErrorNumber::internal, surprise.what()})};
    }
}

// `VEX-AUTO` sends the user to `VEX-RADU`; `RIX-PESI` and the `TIRN` programs send him to
// `TIRNGOGO`.
std::string started_by_hand(Program self) {
    const auto name = program_name(self);
    const Program launcher = name.starts_with("VEX") ? Program::vex_radu : Program::tirngogo;
    return name + " non si avvia da solo : avvia " + program_name(launcher);
}

}  // namespace

int run_chain_link(const ChainLink& link) {
    Process process;
    if (link.take_over && !process.was_handed_over()) {
        process.end(false, started_by_hand(link.self));
        return static_cast<int>(ExitStatus::failed);
    }

    const Dialog dialog(process.machine(), link.state);
    Ending ending = guarded(dialog, [&] { run_and_hand_over(process, link); });
    if (ending.status == ExitStatus::finished) {
        // A print job that fails here turns a finished run into a failed one, with status 1.
        ending = guarded(dialog, [&] { process.machine().printer.finish_job(); });
    } else {
        // The first failure keeps its status: when the keys have run out and the printer fails
        // too, the status is still 2, and the printer's message becomes a further line of the
        // complaint.
        try {
            process.machine().printer.finish_job();
        } catch (const Error& error) {
            ending.complaint += '\n' + std::string(error.what());
        }
    }
    process.end(true, ending.complaint);
    return static_cast<int>(ending.status);
}

}  // namespace tirn
