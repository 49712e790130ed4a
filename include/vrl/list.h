#pragma once

#include <cstdint>

namespace vrl {

/// A singly linked list of untyped cells. Appending takes constant time; an index is reached by walking.
///
/// A cell holds a pointer or one 32-bit value, bit for bit: reading it in another form does not convert it.
/// The list never frees what a pointer points to.
class IList {
 public:
  /// Appends the value, or records kErrorMemory.
  virtual void Add(uint32_t value) = 0;
  virtual void Add(int32_t value) = 0;
  virtual void Add(float value) = 0;
  virtual void Add(void* value) = 0;

  virtual void Clear() = 0;

  /// Zero and kErrorElement if there is no such index.
  virtual void* GetPointer(uint32_t index) = 0;
  virtual float GetFloat(uint32_t index) = 0;
  virtual int32_t GetInt(uint32_t index) = 0;
  virtual uint32_t GetUInt(uint32_t index) = 0;

  virtual uint32_t GetCount() = 0;

  /// The first index that holds the value, or -1. Floats compare as floats: -0 finds +0, NaN finds nothing.
  virtual int32_t IndexOf(uint32_t value) = 0;
  virtual int32_t IndexOf(int32_t value) = 0;
  virtual int32_t IndexOf(float value) = 0;
  virtual int32_t IndexOf(void* value) = 0;

  /// Gives the value that index; the count appends. Records kErrorRange beyond the count, or kErrorMemory.
  virtual void Insert(uint32_t index, uint32_t value) = 0;
  virtual void Insert(uint32_t index, int32_t value) = 0;
  virtual void Insert(uint32_t index, float value) = 0;
  virtual void Insert(uint32_t index, void* value) = 0;

  /// Records kErrorRange if there is no such index.
  virtual void RemoveAt(uint32_t index) = 0;

  /// Exchanges two elements. A bad index records kErrorMemory (2), unlike everywhere else.
  virtual void Swap(uint32_t i, uint32_t j) = 0;

  /// Stores the value and returns the one before it. Zero and kErrorElement if there is no such index.
  virtual uint32_t Replace(uint32_t index, uint32_t value) = 0;
  virtual int32_t Replace(uint32_t index, int32_t value) = 0;
  virtual float Replace(uint32_t index, float value) = 0;
  virtual void* Replace(uint32_t index, void* value) = 0;

 protected:
  ~IList() = default;
};

}  // namespace vrl
