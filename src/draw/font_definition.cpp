/*
 * Answers questions about a loaded font and keeps its current size and style. The constructor
 * reads the whole file; if that fails, it reports the error and leaves an object without styles,
 * whose text has no glyphs to measure.
 */
#include "draw/font_definition.h"

#include <utility>

#include "support/allocation.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr float kMinSize = 4;
constexpr float kMaxSize = 2048;
constexpr float kWidthMargin = 0.25f;

}  // namespace

TFontDefinition::TFontDefinition(TVorel* framework, std::string fileName, bool log)
    : Log(log), Framework(framework), FileName(std::move(fileName)) {
  VRL_TRACE(Log);
  if (ReadFontFile(FileName)) {
    Style = Styles[0]->Style;
  } else {
    ReportError(*Framework, Log, kErrorFile);
  }
}

TFontDefinition::~TFontDefinition() { VRL_TRACE(Log); }

TFontStyleData* TFontDefinition::GetStyleData(TFontStyle style) {
  for (const auto& section : Styles) {
    if (section && section->Style == style) return section.get();
  }
  return nullptr;
}

std::string TFontDefinition::GetFileName() { return CopyText(*Framework, FileName); }

// Characters without a glyph add nothing. At size 20, two glyphs with an Advance of 1 give 20 *
// 0.25 + 2 * 20 * 0.75 = 35, and an empty text gives 5.
float TFontDefinition::GetTextWidth(std::string text) {
  VRL_TRACE(Log);
  const TFontStyleData* style = GetStyleData(Style);
  float width = 0;
  for (const char character : text) {
    if (const TFontGlyph* glyph = FindGlyph(style, character)) width += glyph->Advance * Size * kAdvanceScale;
  }
  return Size * kWidthMargin + width;
}

bool TFontDefinition::IsStyleAvailable(TFontStyle style) {
  VRL_TRACE(Log);
  // The cast turns a negative style into a huge number, so one comparison covers both ends of the
  // array.
  return static_cast<size_t>(style) < kStyleCount && Available[style];
}

void TFontDefinition::SetSize(float size) {
  VRL_TRACE(Log);
  if (size >= kMinSize && size <= kMaxSize) Size = size;
}

bool TFontDefinition::SetStyle(TFontStyle style) {
  VRL_TRACE(Log);
  if (!IsStyleAvailable(style)) return false;
  Style = style;
  return true;
}

}  // namespace vrl
