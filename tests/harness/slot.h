#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace vrl::test {

/// A virtual function's position in its table. GCC stores a pointer to one as its byte offset plus 1.
template <class Method>
size_t SlotOf(Method method) {
  return (std::bit_cast<std::array<size_t, 2>>(method)[0] - 1) / sizeof(void*);
}

}  // namespace vrl::test
