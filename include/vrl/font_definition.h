#pragma once

#include <cstdint>
#include <string>

namespace vrl {

using TFontStyle = int32_t;

enum : TFontStyle {
  kFontRegular = 0,
  kFontBold = 1,
  kFontItalic = 2,
};

/// A font has the characters from the space to '}'. Every other byte is skipped, the tilde included.
inline constexpr int kFirstGlyph = 32;
inline constexpr int kGlyphCount = 94;

/// A character as a list of triangles. One glyph unit is the font's size in pixels.
struct TFontGlyph {
  float Advance;  ///< The pen moves on by 0.75 times this.
  uint32_t VertexCount;
  float* Vertices;  ///< x0, y0, x1, y1, ... from the pen, y downwards. NULL when there are none.
};

struct TFontStyleData {
  TFontStyle Style;
  uint32_t Header[4];  ///< From the file; the framework gives these five values no meaning.
  float HeaderFloat;
  TFontGlyph Glyphs[kGlyphCount];  ///< Character c is at c - kFirstGlyph.
};

/// A vector font of up to three styles. Its size and style are shared by every context that uses it.
///
/// A font whose file could not be read has no styles: it draws nothing, and measures every text like the
/// empty one.
class IFontDefinition {
 public:
  /// The glyphs of a style, owned by the font; NULL if it lacks that style.
  virtual TFontStyleData* GetStyleData(TFontStyle style) = 0;

  virtual std::string GetFileName() = 0;

  /// In pixels; 20 at first.
  virtual float GetSize() = 0;

  /// At first the style that comes first in the file.
  virtual TFontStyle GetStyle() = 0;

  /// The text's advance in pixels, plus a quarter of the size. This uses the exact size, whereas drawing
  /// drops its fraction.
  virtual float GetTextWidth(std::string text) = 0;

  virtual bool IsStyleAvailable(TFontStyle style) = 0;

  /// Ignores sizes outside 4..2048.
  virtual void SetSize(float size) = 0;

  /// False, and no change, if the font lacks the style.
  virtual bool SetStyle(TFontStyle style) = 0;

 protected:
  ~IFontDefinition() = default;
};

}  // namespace vrl
