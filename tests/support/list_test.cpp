#include <cmath>
#include <functional>
#include <random>

#include "harness/test_framework.h"

namespace vrl::test {
namespace {

class List : public testing::Test {
 protected:
  std::vector<int32_t> Contents() {
    std::vector<int32_t> values;
    for (uint32_t i = 0; i < list.GetCount(); ++i) values.push_back(list.GetInt(i));
    return values;
  }

  Vorel& vorel = TTestFramework::Make();
  IList& list = *Keep(vorel.newList());
};

TEST_F(List, MatchesAVectorThroughRandomEdits) {
  std::mt19937 random(1);
  std::vector<int32_t> model;
  for (int32_t value = 0; value < 3000; ++value) {
    const auto index = [&](size_t limit) { return static_cast<uint32_t>(random() % limit); };
    const uint32_t edit = index(model.empty() ? 2 : 7);
    const uint32_t i = index(model.size() + (edit < 2 ? 1 : 0));
    if (edit == 0) {
      list.Add(value);
      model.push_back(value);
    } else if (edit == 1) {
      list.Insert(i, value);
      model.insert(model.begin() + i, value);
    } else if (edit == 2) {
      ASSERT_EQ(list.Replace(i, value), std::exchange(model[i], value));
    } else if (edit == 3) {
      const uint32_t j = index(model.size());
      list.Swap(i, j);
      std::swap(model[i], model[j]);
    } else if (edit == 4) {
      ASSERT_EQ(list.IndexOf(model[i]), static_cast<int32_t>(i));
    } else {
      list.RemoveAt(i);
      model.erase(model.begin() + i);
    }
    ASSERT_EQ(Contents(), model);
  }
  list.Add(1);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0U);
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(List, BadIndicesRecordTheirCodeAndChangeNothing) {
  list.Add(7);
  list.Add(8);
  const std::pair<std::function<void()>, TErrorCode> kCases[] = {
      {[&] { EXPECT_EQ(list.GetPointer(2), nullptr); }, 1},
      {[&] { EXPECT_EQ(list.GetFloat(UINT32_MAX), 0); }, 1},
      {[&] { EXPECT_EQ(list.Replace(2, 9), 0); }, 1},
      {[&] { list.Swap(0, 2); }, 2},
      {[&] { list.Swap(2, 0); }, 2},
      {[&] { list.Insert(3, 9); }, 4},
      {[&] { list.RemoveAt(2); }, 4},
      {[&] { EXPECT_EQ(list.IndexOf(9), -1); }, 0},
  };
  for (const auto& [action, error] : kCases) {
    action();
    EXPECT_EQ(TakeError(vorel), error);
    EXPECT_THAT(Contents(), testing::ElementsAre(7, 8));
  }
}

TEST_F(List, CellsKeepWholePointersAndExactBits) {
  void* const pointer = reinterpret_cast<void*>(0x1234'0000'0005);
  list.Add(1.0f);
  list.Add(-1);
  list.Add(0.0f);
  list.Add(NAN);
  list.Add(pointer);
  list.Swap(3, 4);
  EXPECT_EQ(list.GetUInt(0), 0x3F800000U);
  EXPECT_EQ(list.IndexOf(UINT32_MAX), 1);
  EXPECT_EQ(list.IndexOf(-0.0f), 2);
  EXPECT_EQ(list.IndexOf(NAN), -1);
  EXPECT_EQ(list.GetPointer(3), pointer);
  EXPECT_EQ(list.IndexOf(pointer), 3);
  EXPECT_EQ(list.IndexOf(reinterpret_cast<void*>(0x9999'0000'0005)), -1);
}

}  // namespace
}  // namespace vrl::test
