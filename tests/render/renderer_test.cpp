#include <cmath>
#include <functional>

#include "harness/test_framework.h"

namespace vrl::test {
namespace {

TEST(PostProcess, EachSetterReplacesTheWholeParameterBlock) {
  TTestRenderer& renderer = TTestFramework::Make().Launch();
  const struct {
    std::function<void()> Set;
    int Mode;
    std::array<float, 16> Params;
  } kCases[] = {
      {[] {}, 0, {801, 601}},
      {[&] { renderer.SetPostProcess_FOVMASK(1, 2, 3, 5, 4, 6, 7, 8, 9); },
       6,
       {801, 601, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9}},
      {[&] { renderer.SetPostProcess_FXAA(1, 2); }, 1, {801, 601, 2, 1}},
      {[&] { renderer.SetPostProcess_EXP(-1, -2, -3, 4); }, 3, {801, 601, -1, -2, 0, 4}},
      {[&] { renderer.SetPostProcess_IMP(1, 2, NAN, -4); }, 4, {801, 601, 1, 2, NAN, 0}},
      {[&] { renderer.SetPostProcess_BW(-0.5f); }, 2, {801, 601, 0}},
      {[&] { renderer.SetPostProcess_BW(NAN); }, 2, {801, 601, NAN}},
      {[&] { renderer.SetPostProcess_BW(2); }, 2, {801, 601, 1}},
      {[&] { renderer.SetPostProcess_Distort(); }, 2, {801, 601, 1}},
      {[&] { renderer.SetPostProcess_SATURATE(); }, 7, {801, 601}},
      {[&] { renderer.SetPostProcess_NoFX(); }, 0, {801, 601}},
  };
  for (const auto& [set, mode, params] : kCases) {
    set();
    EXPECT_EQ(renderer.PostMode, mode);
    EXPECT_THAT(renderer.PostParams, testing::Pointwise(testing::NanSensitiveFloatEq(), params));
  }
}

TEST(PostProcess, TheLastTwoSettersDoNotLog) {
  IRenderer& renderer = TTestFramework::Make(true).Launch();
  EXPECT_EQ(LogOf([&] {
              renderer.SetPostProcess_Distort();
              renderer.SetPostProcess_FOVMASK(0, 0, 0, 0, 0, 0, 0, 0, 0);
              renderer.SetPostProcess_SATURATE();
              renderer.SetPostProcess_BW(1);
            }),
            Calls({"TRenderer::SetPostProcess_Distort", "TRenderer::SetPostProcess_BW"}));
}

}  // namespace
}  // namespace vrl::test
