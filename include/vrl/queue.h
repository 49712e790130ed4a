#pragma once

#include <cstdint>

namespace vrl {

/// First in, first out. Cells are untyped, as in IList.
class IQueue {
 public:
  virtual void Clear() = 0;
  virtual uint32_t GetCount() = 0;

  /// Removes and returns the oldest element. Zero and kErrorRange if the queue is empty.
  virtual void* DequeuePointer() = 0;
  virtual float DequeueFloat() = 0;
  virtual int32_t DequeueInt() = 0;
  virtual uint32_t DequeueUInt() = 0;

  /// Adds the value, or records kErrorMemory.
  virtual void Enqueue(uint32_t value) = 0;
  virtual void Enqueue(int32_t value) = 0;
  virtual void Enqueue(float value) = 0;
  virtual void Enqueue(void* value) = 0;

 protected:
  ~IQueue() = default;
};

}  // namespace vrl
