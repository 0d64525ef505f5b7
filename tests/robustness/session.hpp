#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "shared/chain/program.hpp"

// A package from its launcher to its end, all in one process: much faster than real hand-overs.

namespace tirn::testing {

/// The same sequence with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    std::size_t below(std::size_t count) { return engine_() % count; }
    bool one_in(std::size_t count) { return below(count) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

/// What the user does. "Premi un tasto" needs no key in the script, nor does a question that
/// answers itself, so that an unforeseen notice leaves the script in step.
struct Visit {
    Program launcher;
    std::string script;
    int random_answers = 0;  // after the script
    std::uint32_t seed = 0;
    std::function<void(Program)> before_each_program;
    /// Given the row of the prompt that waits for the key.
    std::function<void(const std::string&)> before_each_key;
};

struct Outcome {
    /// A session is out of step when it and its keys do not end together.
    enum class Ending { finished, out_of_step, failed };

    Ending ending = Ending::finished;
    std::string complaint;  // of a failure
    std::string transcript;
};

/// Random answers are logged on standard error as they are given, for the case of a crash.
Outcome run_session(const Files& files, const Visit& visit);

}  // namespace tirn::testing
