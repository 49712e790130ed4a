#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace vrl {

/// One element of a container: a pointer, or the bits of a 32-bit value in the low half.
class TCell {
 public:
  TCell() = default;

  template <class T>
  explicit TCell(T value) : Bits(std::bit_cast<TBitsOf<T>>(value)) {}

  template <class T>
  T As() const {
    return std::bit_cast<T>(static_cast<TBitsOf<T>>(Bits));
  }

 private:
  template <class T>
  using TBitsOf = std::conditional_t<std::is_pointer_v<T>, uintptr_t, uint32_t>;

  uintptr_t Bits = 0;
};

struct TNode {
  TCell Value;
  TNode* Next = nullptr;
};

}  // namespace vrl
