/*
 * Takes one brush through a chain of setters and checks type, angle and both colours after each. A
 * step's expected values include what earlier steps left behind, so the order of the table
 * matters.
 */
#include <functional>

#include "draw/drawing_fixture.h"

namespace vrl::test {
namespace {

using Brush = TDrawingTest;

TEST_F(Brush, EachSetterChangesOnlyItsShare) {
  constexpr TColor kWhite{1, 1, 1, 1};
  constexpr TColor a = kColor1;
  constexpr TColor b = kColor2;
  const struct {
    std::function<void()> Set;
    TBrushType Type;
    float Angle;
    TColorPair Colors;
  } kSteps[] = {
      {[&] { brush.Release(); }, 0, 0, {kWhite, kWhite}},
      {[&] { brush.SetLinearGradient(a, b, 30); }, 1, 30, {a, b}},
      {[&] { brush.SetColor(a.a, a.r, a.g, a.b); }, 1, 30, {a, a}},
      {[&] {
         brush.SetColors({b, a});
       },
       1,
       30,
       {b, a}},
      {[&] { brush.SetType(7); }, 7, 30, {b, a}},
      {[&] { brush.SetType(0); }, 0, 30, {b, b}},
      {[&] { brush.SetRadialGradient(a, b); }, 2, 0, {a, b}},
      {[&] { brush.SetAngle(45); }, 2, 45, {a, b}},
      {[&] { brush.SetAutoGradient(true); }, 2, 45, {a, b}},
      {[&] { brush.SetAngle(50); }, 1, 50, {a, b}},
      {[&] { brush.SetSolid(b); }, 0, 0, {b, b}},
  };
  const auto is = [](TColor c) { return testing::FieldsAre(c.r, c.g, c.b, c.a); };
  // Type 7 is stored as given, while type 0 copies the first colour over the second, turning {b,
  // a} into {b, b}. SetAngle(45) leaves a radial brush radial, but once SetAutoGradient is on,
  // SetAngle(50) makes it linear.
  for (const auto& step : kSteps) {
    SCOPED_TRACE(&step - kSteps);
    step.Set();
    EXPECT_EQ(brush.GetType(), step.Type);
    EXPECT_EQ(brush.GetAngle(), step.Angle);
    EXPECT_THAT(brush.GetColors(), testing::FieldsAre(is(step.Colors.Color1), is(step.Colors.Color2)));
  }
}

}  // namespace
}  // namespace vrl::test
