#pragma once

#include "support/node.h"
#include "vrl/vorel.h"

namespace vrl {

class TQueue final : public IQueue {
 public:
  explicit TQueue(Vorel* owner) : Owner(owner) {}
  TQueue(const TQueue&) = delete;
  TQueue& operator=(const TQueue&) = delete;
  ~TQueue() { Clear(); }

  void Clear() override;
  uint32_t GetCount() override { return Count; }
  void* DequeuePointer() override { return DequeueCell().As<void*>(); }
  float DequeueFloat() override { return DequeueCell().As<float>(); }
  int32_t DequeueInt() override { return DequeueCell().As<int32_t>(); }
  uint32_t DequeueUInt() override { return DequeueCell().As<uint32_t>(); }
  void Enqueue(uint32_t value) override { EnqueueCell(TCell(value)); }
  void Enqueue(int32_t value) override { EnqueueCell(TCell(value)); }
  void Enqueue(float value) override { EnqueueCell(TCell(value)); }
  void Enqueue(void* value) override { EnqueueCell(TCell(value)); }

 private:
  TCell DequeueCell();
  void EnqueueCell(TCell value);

  Vorel* Owner;
  TNode* Head = nullptr;
  TNode* Tail = nullptr;
  uint32_t Count = 0;
};

}  // namespace vrl
