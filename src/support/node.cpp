#include "support/node.h"

#include <memory>

#include "support/allocation.h"

namespace vrl {

TNode* LinkNode(Vorel& owner, TNode*& link, uint32_t& count, TCell value) {
  return GuardAllocation(owner, [&] {
    link = new TNode{value, link};
    ++count;
    return link;
  });
}

TCell UnlinkNode(Vorel& owner, TNode*& link, uint32_t& count) {
  const std::unique_ptr<TNode> node(link);
  if (!node) {
    owner.LastError = kErrorRange;
    return {};
  }
  link = node->Next;
  --count;
  return node->Value;
}

}  // namespace vrl
