#include <cmath>

#include "harness/test_framework.h"

namespace vrl::test {
namespace {

TEST(Framework, TouchMessagesCarryTheirParametersAndOthersDoNothing) {
  static std::vector<std::vector<float>> events;
  events.clear();
  TVorel& vorel = TTestFramework::Make();
  const auto sendAll = [&] {
    for (int type = 1; type <= 8; ++type) vorel.ProcessMessage(TMessageType(type), {1, 2, 3, 4, 5, 6});
  };
  sendAll();
  vorel.SetTouchStartHandler([](float x, float y, int32_t id) { events.push_back({5, x, y, float(id)}); });
  vorel.SetTouchEndHandler([](float x, float y, int32_t id) { events.push_back({7, x, y, float(id)}); });
  vorel.SetTouchMoveHandler([](float x, float y, float x2, float y2, int32_t id) {
    events.push_back({6, x, y, x2, y2, float(id)});
  });
  sendAll();
  EXPECT_EQ(events, (decltype(events){{5, 1, 2, 3}, {6, 1, 2, 4, 5, 3}, {7, 1, 2, 3}}));
}

TEST(Framework, LogsGettersTooButOnlyWhenAsked) {
  const auto use = [](Vorel& vorel) {
    vorel.GetFrequency();
    vorel.GetControllerName(0);
    vorel.SetKeyUpHandler(nullptr);
    vorel.Sine(0);
    vorel.SetupGraphicsRenderer(2, 1, 1, false, false);
  };
  EXPECT_EQ(LogOf([&] { use(TTestFramework::Make(false)); }), TLines{});
  EXPECT_EQ(LogOf([&] { use(TTestFramework::Make(true)); }),
            Calls({"TVorel::TVorel", "TVorel::Constructor", "TVorel::newList", "TVorel::InitCosinTable",
                   "TVorel::SetToNativeMode", "TVorel::GetNativeMode", "TVorel::GetGraphicsAdapterCount",
                   "TVorel::newList", "TVorel::GetFrequency", "TVorel::GetControllerName",
                   "TVorel::SetKeyUpHandler", "TVorel::Sine", "TVorel::SetupGraphicsRenderer"}));
}

TEST(AngleTable, TruncatesAndWrapsToTheRightEntry) {
  const struct {
    float Degrees;
    int CosineEntry;
    int SineEntry;
  } kCases[] = {
      {0, 0, 49152},   {30, 5461, 54613},  {45, 8192, 57344},   {90, 16384, 0},      {180, 32768, 16384},
      {720, 0, 49152}, {-1, 65354, 48969}, {-90, 49152, 32768}, {-0.001f, 0, 49151}, {1.2e7f, 0, 0},
      {-1.2e7f, 0, 0}, {INFINITY, 0, 0},   {NAN, 0, 0},
  };
  const auto entry = [](int index) { return static_cast<float>(std::cos(index * 9.587379913330079e-05)); };
  Vorel& vorel = TTestFramework::Make();
  for (const auto& [degrees, cosineEntry, sineEntry] : kCases) {
    EXPECT_EQ(vorel.Cosine(degrees), entry(cosineEntry)) << degrees;
    EXPECT_EQ(vorel.Sine(degrees), entry(sineEntry)) << degrees;
  }
  EXPECT_NEAR(vorel.Cosine(90), 1.79e-9, 0.01e-9);
}

}  // namespace
}  // namespace vrl::test
