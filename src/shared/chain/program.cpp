/*
 * Turns a `Program` into the name of its executable, with the enumerator's value as the index, so
 * the table must keep the order of the enumeration.
 */
#include "shared/chain/program.hpp"

#include <array>

namespace tirn {

std::string program_name(Program program) {
    static constexpr std::array names{
        "",         "TIRNGOGO", "TIRNAUTO", "TIRNMESH", "TIRNUTIL", "TIRNSTAM", "TIRNSYST",
        "TIRNEXPA", "TIRNSTRE", "TIRNSTRC", "TIRNUPDA", "TIRNTRAV", "TIRNPILA", "TIRNDRAW",
        "TIRN-REL", "RIX-AUTO", "RIX-PESI", "RIX-RIPA", "RIX-ASSE", "RIX-PILA", "RIX-DRAW",
        "RIX-REL",  "VEX-RADU", "VEX-AUTO", "VEX-RADA", "VEX-UTIL"};
    // Catches a name added or dropped on one side only; two swapped names still compile.
    static_assert(names.size() == static_cast<std::size_t>(Program::vex_util) + 1);
    return names.at(static_cast<std::size_t>(program));
}

}  // namespace tirn
