/*
 * Checks what the string copies contain and who frees them: CopyCString's result needs delete[],
 * the other two need free.
 */
#include "support/c_strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vrl::test {
namespace {

TEST(CStrings, CopiesAreTerminatedAndFreedAsPromised) {
  char* copy = CopyCString("abc");
  char* duplicate = DuplicateCString("abc");
  char* narrow = WideToNarrow(L"a\u00E9\u2122");
  EXPECT_STREQ(copy, "abc");
  EXPECT_STREQ(duplicate, "abc");
  // Each wide character keeps just its low byte, so U+2122 becomes 0x22.
  EXPECT_STREQ(narrow, "a\xE9\x22");
  delete[] copy;
  std::free(duplicate);
  std::free(narrow);
}

}  // namespace
}  // namespace vrl::test
