#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/framework.h"

namespace vrl {

class TFileStream;

/// How much of a glyph's Advance the pen moves.
inline constexpr float kAdvanceScale = 0.75f;

/// NULL if there is no style, or no glyph for that character.
inline const TFontGlyph* FindGlyph(const TFontStyleData* style, char character) {
  const int index = static_cast<unsigned char>(character) - kFirstGlyph;
  return style && index >= 0 && index < kGlyphCount ? &style->Glyphs[index] : nullptr;
}

class TFontDefinition final : public IFontDefinition {
 public:
  TFontDefinition(TVorel* framework, std::string fileName, bool log);
  ~TFontDefinition();

  TFontStyleData* GetStyleData(TFontStyle style) override;
  std::string GetFileName() override;
  float GetSize() override { return Size; }
  TFontStyle GetStyle() override { return Style; }
  float GetTextWidth(std::string text) override;
  bool IsStyleAvailable(TFontStyle style) override;
  void SetSize(float size) override;
  bool SetStyle(TFontStyle style) override;

  /// Does nothing but log.
  void ReadGlyphData(uint32_t, uint32_t, uint32_t) const;

 private:
  static constexpr size_t kStyleCount = 3;

  /// A section of the file, with the memory that its glyphs point into.
  struct TSection : TFontStyleData {
    std::array<std::vector<float>, kGlyphCount> Points;
  };

  /// Fills Styles and Available, or returns false and leaves them empty.
  bool ReadFontFile(std::string fileName);
  /// NULL if the section is damaged.
  std::unique_ptr<TSection> ReadSection(TFileStream& file, int32_t fileSize);

  bool Log;
  TVorel* Framework;
  std::string FileName;
  float Size = 20;
  TFontStyle Style = kFontRegular;
  std::array<std::unique_ptr<TSection>, kStyleCount> Styles;  ///< In the file's order.
  std::array<bool, kStyleCount> Available{};                  ///< By TFontStyle.
};

}  // namespace vrl
