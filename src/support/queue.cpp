#include "support/queue.h"

namespace vrl {

void TQueue::Clear() {
  while (Count > 0) DequeuePointer();
}

TCell TQueue::DequeueCell() {
  if (Head == Tail) Tail = nullptr;
  return UnlinkNode(*Owner, Head, Count);
}

void TQueue::EnqueueCell(TCell value) {
  if (TNode* node = LinkNode(*Owner, Tail ? Tail->Next : Head, Count, value)) Tail = node;
}

}  // namespace vrl
