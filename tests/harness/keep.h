#pragma once

#include <vector>

namespace vrl::test {

/// What a factory returns can never be freed. Keeping it reachable leaves LeakSanitizer with real leaks only.
template <class T>
T* Keep(T* object) {
  static auto& kept = *new std::vector<const void*>;
  kept.push_back(object);
  return object;
}

}  // namespace vrl::test
