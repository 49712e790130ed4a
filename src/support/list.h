#pragma once

#include <utility>

#include "support/node.h"
#include "vrl/vorel.h"

namespace vrl {

class TList final : public IList {
 public:
  explicit TList(Vorel* owner) : Owner(owner) {}
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  ~TList() { Clear(); }

  void Add(uint32_t value) override { Store(AppendNode(), value); }
  void Add(int32_t value) override { Store(AppendNode(), value); }
  void Add(float value) override { Store(AppendNode(), value); }
  void Add(void* value) override { Store(AppendNode(), value); }
  void Clear() override;
  void* GetPointer(uint32_t index) override { return Get<void*>(index); }
  float GetFloat(uint32_t index) override { return Get<float>(index); }
  int32_t GetInt(uint32_t index) override { return Get<int32_t>(index); }
  uint32_t GetUInt(uint32_t index) override { return Get<uint32_t>(index); }
  uint32_t GetCount() override { return Count; }
  int32_t IndexOf(uint32_t value) override { return Find(value); }
  int32_t IndexOf(int32_t value) override { return Find(value); }
  int32_t IndexOf(float value) override { return Find(value); }
  int32_t IndexOf(void* value) override { return Find(value); }
  void Insert(uint32_t index, uint32_t value) override { Store(InsertNode(index), value); }
  void Insert(uint32_t index, int32_t value) override { Store(InsertNode(index), value); }
  void Insert(uint32_t index, float value) override { Store(InsertNode(index), value); }
  void Insert(uint32_t index, void* value) override { Store(InsertNode(index), value); }
  void RemoveAt(uint32_t index) override;
  void Swap(uint32_t i, uint32_t j) override;
  uint32_t Replace(uint32_t index, uint32_t value) override { return Exchange(index, value); }
  int32_t Replace(uint32_t index, int32_t value) override { return Exchange(index, value); }
  float Replace(uint32_t index, float value) override { return Exchange(index, value); }
  void* Replace(uint32_t index, void* value) override { return Exchange(index, value); }

 private:
  /// These three return NULL once they have recorded why there is no node.
  TNode* AppendNode() { return InsertNode(Count); }
  TNode* InsertNode(uint32_t index);
  TNode* NodeAt(uint32_t index, TErrorCode ifMissing = kErrorRange);

  template <class T>
  static void Store(TNode* node, T value) {
    if (node) node->Value = TCell(value);
  }

  template <class T>
  T Get(uint32_t index) {
    const TNode* node = NodeAt(index, kErrorElement);
    return node ? node->Value.As<T>() : T();
  }

  template <class T>
  T Exchange(uint32_t index, T value) {
    TNode* node = NodeAt(index, kErrorElement);
    return node ? std::exchange(node->Value, TCell(value)).template As<T>() : T();
  }

  template <class T>
  int32_t Find(T value) const {
    int32_t index = 0;
    for (const TNode* node = Head; node; node = node->Next, ++index) {
      if (node->Value.As<T>() == value) return index;
    }
    return -1;
  }

  Vorel* Owner;
  TNode* Head = nullptr;
  TNode* Tail = nullptr;
  uint32_t Count = 0;
};

}  // namespace vrl
