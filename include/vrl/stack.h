#pragma once

#include <cstdint>

namespace vrl {

/// Last in, first out. Cells are untyped, as in IList.
class IStack {
 public:
  virtual void Clear() = 0;
  virtual uint32_t GetCount() = 0;

  /// Removes and returns the newest element. Zero and kErrorRange if the stack is empty.
  virtual void* PopPointer() = 0;
  virtual float PopFloat() = 0;
  virtual int32_t PopInt() = 0;
  virtual uint32_t PopUInt() = 0;

  /// Adds the value, or records kErrorMemory.
  virtual void Push(uint32_t value) = 0;
  virtual void Push(int32_t value) = 0;
  virtual void Push(float value) = 0;
  virtual void Push(void* value) = 0;

 protected:
  ~IStack() = default;
};

}  // namespace vrl
