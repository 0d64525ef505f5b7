/*
 * Formats and throws the failure of `checked_index`, outside its inlined code.
 */
#include "shared/numbered.hpp"

#include <string>

#include "platform/error.hpp"

namespace tirn {

void reject_number(int number, int count) {
    // 7 among 5 gives "n. 7 su 5".
    throw Error(ErrorNumber::out_of_range,
                "n. " + std::to_string(number) + " su " + std::to_string(count));
}

}  // namespace tirn
