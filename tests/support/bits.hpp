#pragma once

#include <string>

#include "platform/hand_over/archive.hpp"

namespace tirn::testing {

/// Every bit of a value, as it crosses a hand-over: where `==` takes 0 and -0 as one, this does
/// not.
template <class Value>
std::string bits_of(Value value) {
    Packer packer;
    packer(value);
    return packer.take();
}

}  // namespace tirn::testing
