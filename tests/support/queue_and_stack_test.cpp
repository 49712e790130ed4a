#include "harness/test_framework.h"

namespace vrl::test {
namespace {

void* const kWidePointer = reinterpret_cast<void*>(0x1234'0000'0005);

TEST(Queue, GivesBackTheOldestAlsoAfterRunningEmpty) {
  Vorel& vorel = TTestFramework::Make();
  IQueue& queue = *Keep(vorel.newQueue());
  for (int round = 0; round < 2; ++round) {
    queue.Enqueue(-1);
    queue.Enqueue(kWidePointer);
    EXPECT_EQ(queue.DequeueInt(), -1);
    queue.Enqueue(1.0f);
    queue.Enqueue(0x40000000U);
    EXPECT_EQ(queue.GetCount(), 3U);
    EXPECT_EQ(queue.DequeuePointer(), kWidePointer);
    EXPECT_EQ(queue.DequeueUInt(), 0x3F800000U);
    EXPECT_EQ(queue.DequeueFloat(), 2.0f);
    queue.Enqueue(7);
    queue.Enqueue(8);
    queue.Clear();
    EXPECT_EQ(TakeError(vorel), 0);
    EXPECT_EQ(queue.DequeueInt(), 0);
    EXPECT_EQ(TakeError(vorel), 4);
  }
}

TEST(Stack, GivesBackTheNewest) {
  Vorel& vorel = TTestFramework::Make();
  IStack& stack = *Keep(vorel.newStack());
  stack.Push(7);
  stack.Push(-1);
  stack.Push(kWidePointer);
  stack.Push(1.0f);
  stack.Push(0x40000000U);
  EXPECT_EQ(stack.GetCount(), 5U);
  EXPECT_EQ(stack.PopFloat(), 2.0f);
  EXPECT_EQ(stack.PopUInt(), 0x3F800000U);
  EXPECT_EQ(stack.PopPointer(), kWidePointer);
  EXPECT_EQ(stack.PopInt(), -1);
  stack.Clear();
  EXPECT_EQ(TakeError(vorel), 0);
  EXPECT_EQ(stack.PopPointer(), nullptr);
  EXPECT_EQ(TakeError(vorel), 4);
  EXPECT_EQ(stack.GetCount(), 0U);
}

}  // namespace
}  // namespace vrl::test
