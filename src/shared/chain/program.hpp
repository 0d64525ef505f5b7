#pragma once

#include <string>

namespace tirn {

/// What a program ends by naming: its successor, or `none` to end the suite.
enum class Program {
    none,
    tirngogo,
    tirnauto,
    tirnmesh,
    tirnutil,
    tirnstam,
    tirnsyst,
    tirnexpa,
    tirnstre,
    tirnstrc,
    tirnupda,
    tirntrav,
    tirnpila,
    tirndraw,
    tirn_rel,
    rix_auto,
    rix_pesi,
    rix_ripa,
    rix_asse,
    rix_pila,
    rix_draw,
    rix_rel,
    vex_radu,
    vex_auto,
    vex_rada,
    vex_util,
};

/// The name of the executable.
std::string program_name(Program program);

/// Thrown to end the suite as a failure when the screen already says why. The reason is repeated
/// on standard error.
struct Stop {
    std::string reason;
};

}  // namespace tirn
