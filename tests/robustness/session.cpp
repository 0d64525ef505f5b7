/*
 * Plays a package from its launcher to its end in one process, with a Visitor as both the console
 * and the clock. A table gives the function for each program, and the program that it returns is
 * the next to be called, with the same state and model. Whenever one of them waits for a key, the
 * Visitor replies from the script and, once that is used up, with random answers. When those run
 * out too it throws EndOfInput, which breaks off the chain. The way the chain ended becomes the
 * outcome, and the transcript is added last.
 */
#include "robustness/session.hpp"

#include <cstdio>
#include <deque>
#include <map>
#include <utility>

#include "beam/programs.hpp"
#include "bracing/programs.hpp"
#include "frame/model/programs.hpp"
#include "frame/results/programs.hpp"
#include "frame/run/programs.hpp"
#include "launcher/programs.hpp"
#include "platform/console/key_decoder.hpp"
#include "platform/text.hpp"
#include "support/test_machine.hpp"

namespace tirn::testing {
namespace {

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// A patient user follows the general mixture of answers, a reckless one gives an extreme answer
// half the time, and a leaving one gives "0" half the time.
enum class Mood { patient, reckless, leaving };

/// Mostly what gets a dialog further, now and then what nobody would type.
std::string random_answer(Dice& dice, Mood mood, const std::string& prompt) {
    static const std::string plausible[] = {"",   "0",  "10", "11",  "12",  "15",   "16",    "20",
                                            "30", "50", "85", "2.5", ".25", "-1",   "-2000", "2200",
                                            "-3", "90", "S",  "N",   "1.1", "1.111"};
    static const std::string extreme[] = {
        "150",      "151",   "250",    "251",    "450",    "999",
        "1000",     "9999",  "32767",  "-32767", "1e9",    "3e38",
        "-3e38",    "1e-38", "1e-300", "5e-324", "1e999",  "NaN",
        "999.9999", ".0001", "-.0001", "1,5",    "è\"#!_", repeated("lungo ", 50)};
    // A repeated entry is a heavier weight: CASA is drawn 3 times in 11.
    static const std::string names[] = {"CASA", "CASA", "CASA", "casa.rix", "NUOVA",    "TIRN",
                                        "*",    "",     "dati", "PESI0001", "..\\FUORI"};
    // These are the byte sequences that a terminal sends, which start_answer decodes into keys.
    static const std::string single_keys[] = {
        keys::escape, keys::up,      keys::down,      keys::left,  keys::right, keys::home,
        keys::end,    keys::page_up, keys::page_down, "\x1b[1;2Q", "\x1b[1;2S", "\x7f"};

    // The two kinds of prompt that need a particular answer come before the mood, so a leaving
    // user still replies to them properly.
    if (contains(prompt, "( S / N )")) {
        return dice.one_in(2) ? "S" : "N";
    }
    if (contains(prompt, "max 8 car") || contains(prompt, "Nuovo percorso")) {
        return dice.pick(names);
    }
    if (mood != Mood::patient && dice.one_in(2)) {
        return mood == Mood::leaving ? "0" : dice.pick(extreme);
    }
    // Out of 20 rolls, 13 reach the default and give a digit: 1 to 3 a third of the time,
    // otherwise 1 to 9.
    switch (dice.below(20)) {
        case 0: return dice.pick(extreme);
        case 1: return dice.pick(single_keys);
        case 2:
            return std::string(1, static_cast<char>(dice.one_in(4) ? ' ' : 'A' + dice.below(26)));
        case 3:
        case 4:
        case 5: return dice.pick(plausible);
        case 6: return "0";
        default: return std::to_string(1 + dice.below(dice.one_in(3) ? 3 : 9));
    }
}

/// Types the script, then random answers. A first key that is echoed tells that a line is being
/// read, and only then does the rest of an answer follow, with Enter.
class Visitor final : public Console, public Clock {
public:
    explicit Visitor(const Visit& visit)
        : before_each_key_(visit.before_each_key),
          answers_left_(visit.random_answers),
          dice_(visit.seed) {
        script_.feed(visit.script);
    }

    std::optional<Key> wait_key(Screen& screen, std::optional<double> seconds) override {
        const auto [row, column] = screen.cursor();
        // A cursor in column 1 is taken to stand below its prompt: at row 5, column 1 the prompt
        // is row 4, but at row 5, column 12 it is row 5 itself.
        const std::string prompt = screen.row_text(column == 1 && row > 1 ? row - 1 : row);
        if (before_each_key_) {
            before_each_key_(prompt);
        }
        // A wait with a time limit uses no key of the script. Without random answers the reply is
        // always N, which keeps a purely scripted visit predictable.
        if (seconds) {
            return answers_left_ > 0 && dice_.one_in(8) ? 'S' : 'N';
        }
        if (contains(prompt, "premi un tasto")) {
            return ' ';
        }
        if (const auto scripted = script_.next_as_it_stands()) {
            return scripted;
        }
        // The exchange clears the expected cell, so the test is made once, before the second key
        // of an answer. If the first key of "12" was typed at column 20 and the cursor is now at
        // 21, the 2 and Enter follow. If it is elsewhere, a menu may have taken the key, so the
        // rest is dropped and a new answer is made for the new prompt.
        if (echo_expected_at_ && *std::exchange(echo_expected_at_, {}) != screen.cursor()) {
            answer_.clear();
        }
        if (answer_.empty()) {
            start_answer(prompt);
            echo_expected_at_ = TextCell{row, column + 1};
        }
        // There is a key to take even for an empty answer, because start_answer ends each one with
        // Enter.
        const Key next = answer_.front();
        answer_.pop_front();
        // An extended key has no character of its own, so the log shows its distance from key::up
        // in angle brackets.
        std::string typed = is_extended(next) ? "<" + std::to_string(next - key::up) + ">" : "";
        if (typed.empty()) {
            append_character(typed, next == key::enter ? U'¶' : next);
        }
        std::fputs(typed.c_str(), stderr);
        return next;
    }

    // Asking takes a key out of the script, so this is for use after the session has ended.
    bool leaves_keys_unused() { return script_.next_as_it_stands().has_value(); }

    void pause(Screen&, double) override {}
    void discard_pending_keys() override {}
    void beep() override {}
    void run_shell(Screen&) override {}
    int fitting_rows(int wanted) const override { return wanted; }
    bool shows_screen() const override { return true; }
    // The clock stands still at 36000 seconds, ten in the morning, so that output does not depend
    // on when the test runs.
    Moment now() const override { return {2024, 3, 9, 10 * 3600}; }

private:
    void start_answer(const std::string& prompt) {
        // The count is tested before it is lowered: a visit with 2 random answers gets both and
        // throws at the third. With 0 it throws at the first key that the script does not supply.
        if (answers_left_-- <= 0) {
            throw EndOfInput{};
        }
        constexpr int answers_to_leave = 40;  // most dialogs save on the way out
        KeyDecoder decoder;
        // The count is already lowered here, so of 200 answers the last 40 are given in the
        // leaving mood.
        decoder.feed(
            random_answer(dice_, answers_left_ < answers_to_leave ? Mood::leaving : mood_, prompt));
        while (const auto pressed = decoder.next_as_it_stands()) {
            answer_.push_back(*pressed);
        }
        answer_.push_back(key::enter);
    }

    std::function<void(const std::string&)> before_each_key_;
    KeyDecoder script_;
    int answers_left_;
    Dice dice_;
    // Members are initialised in the order of their declaration, so this must stay below dice_,
    // from which it rolls.
    Mood mood_ = dice_.one_in(3) ? Mood::reckless : Mood::patient;
    std::deque<Key> answer_;
    std::optional<TextCell> echo_expected_at_;
};

template <class State, class Model>
using Entries = std::map<Program, Program (*)(Machine&, State&, Model&)>;

// Gives a launcher, which takes no model, the signature that the tables need. As `launch` is a
// template argument, the result is still a plain function pointer.
template <auto launch, class State, class Model>
Program without_model(Machine& machine, State& state, Model&) {
    return launch(machine, state);
}

const Entries<ChainState, FrameModel> frame_programs{
    {Program::tirngogo, without_model<launcher::tirngogo>},
    {Program::tirnauto, tirnauto},
    {Program::tirnmesh, tirnmesh},
    {Program::tirnutil, tirnutil},
    {Program::tirnstam, tirnstam},
    {Program::tirnsyst, tirnsyst},
    {Program::tirnexpa, tirnexpa},
    {Program::tirnstre, tirnstre},
    {Program::tirnstrc, tirnstrc},
    {Program::tirnupda, tirnupda},
    {Program::tirntrav, tirntrav},
    {Program::tirnpila, tirnpila},
    {Program::tirndraw, tirndraw},
    {Program::tirn_rel, tirn_rel},
    {Program::rix_auto, bracing::rix_auto},
    {Program::rix_pesi, bracing::rix_pesi},
    {Program::rix_ripa, bracing::rix_ripa},
    {Program::rix_asse, bracing::rix_asse},
    {Program::rix_pila, bracing::rix_pila},
    {Program::rix_draw, bracing::rix_draw},
    {Program::rix_rel, bracing::rix_rel},
};

const Entries<BeamChainState, beam::BeamModel> beam_programs{
    {Program::vex_radu, without_model<launcher::vex_radu>},
    {Program::vex_auto, beam::vex_auto},
    {Program::vex_rada, beam::vex_rada},
    {Program::vex_util, beam::vex_util},
};

template <class State, class Model>
void run_chain(Machine& machine, const Entries<State, Model>& entries, const Visit& visit) {
    State state;
    Model model{};
    for (Program program = visit.launcher; program != Program::none;) {
        if (visit.before_each_program) {
            visit.before_each_program(program);
        }
        // Each program that can be handed over to must be in the table: at() throws
        // std::out_of_range for others, and run_session does not catch that.
        program = entries.at(program)(machine, state, model);
        // A failure that was held back while the program ran is raised here, before the next
        // program starts.
        machine.throw_deferred_failure();
    }
    machine.printer.finish_job();
}

}  // namespace

Outcome run_session(const Files& files, const Visit& visit) {
    Visitor visitor(visit);
    Machine machine(visitor, visitor, files);
    machine.screen.keep_transcript();
    Outcome outcome;
    try {
        // The launcher chooses the table, and each one but tirngogo is looked up among the beam
        // programs.
        if (visit.launcher == Program::tirngogo) {
            run_chain(machine, frame_programs, visit);
        } else {
            run_chain(machine, beam_programs, visit);
        }
        // Only keys of the script count here; a session may end with random answers to spare.
        if (visitor.leaves_keys_unused()) {
            outcome.ending = Outcome::Ending::out_of_step;
        }
    } catch (const EndOfInput&) {
        outcome.ending = Outcome::Ending::out_of_step;
    } catch (const Stop& stop) {
        outcome = {Outcome::Ending::failed, stop.reason};
    } catch (const Error& error) {
        outcome = {Outcome::Ending::failed, error.what()};
    }
    // This must follow the handlers, since those for a failure replace the whole outcome and would
    // lose a transcript stored earlier.
    outcome.transcript = machine.screen.take_transcript();
    return outcome;
}

}  // namespace tirn::testing
