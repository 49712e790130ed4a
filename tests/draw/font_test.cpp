/*
 * Loads fonts built in memory, whole or damaged, and checks what they report and which triangles
 * their text puts in the batch. Font files are written to a scratch folder, loaded through the
 * framework and handed to the graphics context. A load that fails still gives a font object, so
 * the tests go on to use it.
 */
#include <cmath>

#include "draw/drawing_fixture.h"
#include "draw/font_definition.h"

namespace vrl::test {
namespace {

using Font = TDrawingTest;
using Text = TDrawingTest;

TEST_F(Font, StartsInItsFirstStyleAndFindsTheFirstSectionOfEach) {
  IFontDefinition& font = LoadFont(
      FontFile(FontSection("[It]", 1, {}, "\n\xFF") + FontSection("[Re]", 2) + FontSection("[Re]", 3)));
  EXPECT_EQ(vorel.LastError, 0);
  EXPECT_EQ(font.GetFileName(), folder.Path("font"));
  EXPECT_EQ(font.GetStyle(), kFontItalic);
  // The glyph table starts at the space, code 32. This section gives 'A' no points, so there is no
  // vertex array.
  EXPECT_EQ(font.GetStyleData(kFontItalic)->Glyphs['A' - 32].Vertices, nullptr);
  for (const TFontStyle missing : {1, 3, -1}) {
    EXPECT_FALSE(font.SetStyle(missing));
    EXPECT_EQ(font.GetStyleData(missing), nullptr);
  }
  // The last glyph in the file: advance 1 times size 20. It comes out right only if the padding
  // before each record was skipped.
  EXPECT_EQ(font.GetTextWidth("}"), 20);
  EXPECT_TRUE(font.SetStyle(kFontRegular));
  // The advance of 2 comes from the first of the two regular sections; the second would give 'A'
  // alone 60.
  EXPECT_EQ(font.GetTextWidth("A ~\n\xE9"), 65);
  EXPECT_THAT(font.GetStyleData(kFontRegular)->Header, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(font.GetStyleData(kFontRegular)->HeaderFloat, 0.5f);

  // Sizes are held between 4 and 2048, and NaN ends up at the upper limit.
  for (const auto& [asked, size] :
       {std::pair{4.0f, 4}, {3.99f, 4}, {2048, 2048}, {2048.5f, 2048}, {NAN, 2048}}) {
    font.SetSize(asked);
    EXPECT_EQ(font.GetSize(), size);
  }
}

TEST_F(Font, ADamagedFileGivesAnErrorAndAFontThatDoesNothing) {
  const std::string good = FontSection("[Bo]");
  std::string hugeCount = good;
  // Offset 29 is the point count of the first glyph: 24 bytes of section header, one of code and
  // four of advance come before it.
  hugeCount.replace(29, 4, BytesOf(0x20000001U));  // Times 8, this wraps round to 8.
  for (const std::string& bytes :
       {std::string(), FontFile(""), "VFNX" + good, FontFile(good + FontSection("[Un]")),
        FontFile(good + "x"), FontFile(good + good + good + good), FontFile(hugeCount)}) {
    IFontDefinition& font = LoadFont(bytes);
    EXPECT_EQ(TakeError(vorel), 5) << bytes.size();
    EXPECT_EQ(font.GetSize(), 20);
    EXPECT_FALSE(font.IsStyleAvailable(kFontBold));
    EXPECT_EQ(font.GetTextWidth("AAA"), 5);
    graphics.SetFont(&font);
    graphics.DrawText(1, 0, 0, "AAA", 1);
    EXPECT_EQ(batch.Count, 0U);
  }
}

TEST_F(Font, CutOrCorruptedAtAnyByteIsRefusedOrUsable) {
  const std::string first = FontFile(FontSection("[Re]"));
  const std::string whole = first + FontSection("[Bo]");
  std::string everyByte;
  for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
  // Thousands of draws follow, and none of them is looked at.
  renderer.Recording = false;
  const auto loads = [&](const std::string& bytes) {
    // The font dies at the end of each call while the context still points to it, so SetFont must
    // come before the next text is drawn.
    TFontDefinition font(&vorel, folder.Write("font", bytes), false);
    const TErrorCode error = TakeError(vorel);
    // Success and a usable current style must go together; a failed load leaves no style data.
    EXPECT_EQ(error, font.GetStyleData(font.GetStyle()) ? 0 : 5);
    graphics.SetFont(&font);
    for (const TFontStyle style : {kFontRegular, kFontBold}) {
      font.SetStyle(style);
      graphics.DrawText(1, font.GetTextWidth(everyByte), 0, everyByte, 1);
    }
    return error == 0;
  };
  for (size_t at = 0; at < whole.size(); ++at) {
    // Only a cut right after the first section leaves a complete file.
    EXPECT_EQ(loads(whole.substr(0, at)), at == first.size()) << at;
    for (const int flip : {0x01, 0xFF}) {
      std::string corrupted = whole;
      corrupted[at] = static_cast<char>(corrupted[at] ^ flip);
      // A flipped byte may do no harm, as in a coordinate, so either outcome is accepted as long
      // as the checks inside hold.
      loads(corrupted);
    }
  }
}

TEST(FontLog, ShowsTheReadAndItsFailure) {
  Vorel& vorel = TTestFramework::Make(true);
  EXPECT_EQ(LogOf([&] { Keep(vorel.newFont("no such font"))->SetStyle(kFontBold); }),
            Calls({"TVorel::newFont", "TFontDefinition::TFontDefinition", "TFontDefinition::ReadFontFile",
                   "ERROR: 5", "TFontDefinition::SetStyle", "TFontDefinition::IsStyleAvailable"}));
}

TEST_F(Text, IsPlacedByTheWholeSizeInColor1) {
  graphics.DrawPixel(1, 0, 0, 1);
  graphics.DrawText(0, 0, 0, "A", 1);
  // The mode would be 0 if the text call had got as far as the batch.
  EXPECT_EQ(batch.BlendMode, 1) << "without a font nothing happens";

  IFontDefinition& font = LoadFont(FontFile(FontSection("[Re]", 2, {0.5f, 1, 0, 0, 1, 0})));
  font.SetSize(20.9f);
  graphics.SetFont(&font);
  brush.SetRadialGradient(kColor1, kColor2);
  graphics.DrawText(0, 100, 50, "A~\n\xC1 A", kAlpha);
  const std::vector<TVertex> vertices = Take();
  // The size of 20.9 counts as 20. The point (0.5, 1) lands 10 right of the pen and 20 below it,
  // at (-290, 230). The second 'A' starts 60 further on: 40 for the first one's advance and 20 for
  // what stands between them.
  EXPECT_EQ(PointsOf(vertices),
            (TPoints{{-290, 230}, {-300, 250}, {-280, 250}, {-230, 230}, {-240, 250}, {-220, 250}}));
  EXPECT_THAT(vertices[1], testing::FieldsAre(-300, 250, 1, kColor1.r, kColor1.g, kColor1.b, kAlpha, -1, -1));
}

TEST_F(Text, AHugeGlyphComesInPiecesOfWholeTriangles) {
  std::vector<float> points;
  TPoints expected;
  for (int i = 0; i < 20000; ++i) {
    points.insert(points.end(), {static_cast<float>(i), 0});
    // 20000 points make 6666 triangles, and the two left over are dropped.
    if (i < 19998) expected.emplace_back(20 * i, 0);
  }
  graphics.SetFont(&LoadFont(FontFile(FontSection("[Re]", 1, points))));
  graphics.DrawText(1, 400, 300, "A", 1);
  // Sends out the last piece, which is still waiting in the batch.
  renderer.Render(nullptr);
  std::vector<TVertex> drawn;
  for (const auto& draw : renderer.Draws) {
    EXPECT_EQ(draw.Vertices.size() % 3, 0U);
    drawn.insert(drawn.end(), draw.Vertices.begin(), draw.Vertices.end());
  }
  EXPECT_EQ(PointsOf(drawn), expected);
}

}  // namespace
}  // namespace vrl::test
