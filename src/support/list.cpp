#include "support/list.h"

namespace vrl {

void TList::Clear() {
  while (Count > 0) RemoveAt(0);
}

void TList::RemoveAt(uint32_t index) {
  if (index >= Count) {
    Owner->LastError = kErrorRange;
    return;
  }
  TNode* previous = index > 0 ? NodeAt(index - 1) : nullptr;
  if (index == Count - 1) Tail = previous;
  UnlinkNode(*Owner, previous ? previous->Next : Head, Count);
}

void TList::Swap(uint32_t i, uint32_t j) {
  TNode* first = NodeAt(i, kErrorMemory);
  TNode* second = NodeAt(j, kErrorMemory);
  if (first && second) std::swap(first->Value, second->Value);
}

TNode* TList::InsertNode(uint32_t index) {
  TNode* previous = index > 0 ? NodeAt(index - 1) : nullptr;
  if (index > 0 && !previous) return nullptr;
  TNode* node = LinkNode(*Owner, previous ? previous->Next : Head, Count);
  if (node && previous == Tail) Tail = node;
  return node;
}

TNode* TList::NodeAt(uint32_t index, TErrorCode ifMissing) {
  if (index >= Count) {
    Owner->LastError = ifMissing;
    return nullptr;
  }
  if (index == Count - 1) return Tail;
  TNode* node = Head;
  while (index-- > 0) node = node->Next;
  return node;
}

}  // namespace vrl
