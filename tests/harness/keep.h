#pragma once

#include <array>
#include <cstddef>

namespace vrl::test {

// Not a vector: keeping an object must not itself allocate.
inline std::array<const void*, 65536> keptObjects;
inline size_t keptCount = 0;

/// What a factory returns can never be freed. Keeping it reachable leaves LeakSanitizer with real leaks only.
template <class T>
T* Keep(T* object) {
  keptObjects.at(keptCount++) = object;
  return object;
}

}  // namespace vrl::test
