// Keeps std::bad_alloc from crossing an interface.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "vrl/vorel.h"

namespace vrl {

/// A new T, or NULL if memory runs out for it or within its constructor.
template <class T, class... Args>
T* TryNew(Args&&... args) {
  try {
    return new T(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

/// The result of the work; if memory runs out, an empty result and kErrorMemory.
template <class Work>
auto GuardAllocation(Vorel& framework, Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    framework.LastError = kErrorMemory;
    return decltype(work())();
  }
}

inline std::string CopyText(Vorel& framework, std::string_view text) {
  return GuardAllocation(framework, [text] { return std::string(text); });
}

/// As CopyText, and frees the array. NULL gives the empty text.
inline std::string TakeText(Vorel& framework, const char* array) {
  const std::unique_ptr<const char[]> owned(array);
  return owned ? CopyText(framework, owned.get()) : std::string();
}

}  // namespace vrl
