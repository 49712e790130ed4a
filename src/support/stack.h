#pragma once

#include "support/node.h"
#include "vrl/vorel.h"

namespace vrl {

class TStack final : public IStack {
 public:
  explicit TStack(Vorel* owner) : Owner(owner) {}
  TStack(const TStack&) = delete;
  TStack& operator=(const TStack&) = delete;
  ~TStack() { Clear(); }

  void Clear() override {
    while (Count > 0) PopPointer();
  }
  uint32_t GetCount() override { return Count; }
  void* PopPointer() override { return PopCell().As<void*>(); }
  float PopFloat() override { return PopCell().As<float>(); }
  int32_t PopInt() override { return PopCell().As<int32_t>(); }
  uint32_t PopUInt() override { return PopCell().As<uint32_t>(); }
  void Push(uint32_t value) override { PushCell(TCell(value)); }
  void Push(int32_t value) override { PushCell(TCell(value)); }
  void Push(float value) override { PushCell(TCell(value)); }
  void Push(void* value) override { PushCell(TCell(value)); }

 private:
  TCell PopCell() { return UnlinkNode(*Owner, Top, Count); }
  void PushCell(TCell value) { LinkNode(*Owner, Top, Count, value); }

  Vorel* Owner;
  TNode* Top = nullptr;
  uint32_t Count = 0;
};

}  // namespace vrl
