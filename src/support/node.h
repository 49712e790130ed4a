#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "vrl/vorel.h"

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

// A link is a container's first pointer or a node's Next. Both functions keep the container's count.

/// Puts a new node at the link, ahead of what was there. NULL and kErrorMemory if it cannot be allocated.
TNode* LinkNode(Vorel& owner, TNode*& link, uint32_t& count, TCell value = {});

/// Frees the node at the link and returns its cell. Zero and kErrorRange if there is none.
TCell UnlinkNode(Vorel& owner, TNode*& link, uint32_t& count);

}  // namespace vrl
