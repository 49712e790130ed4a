// Reads the format that docs/font-format.md describes.
#include <algorithm>
#include <string_view>
#include <utility>

#include "draw/font_definition.h"
#include "support/diagnostics.h"
#include "support/file_stream.h"

namespace vrl {
namespace {

/// Four characters as ReadInt returns them.
constexpr int32_t Tag(std::string_view text) {
  // The first character lands in the lowest byte, so "VFNT" becomes 0x544E4656.
  return text[0] | text[1] << 8 | text[2] << 16 | text[3] << 24;
}

constexpr int32_t kMagic = Tag("VFNT");
constexpr std::array kStyleTags = {Tag("[Re]"), Tag("[Bo]"), Tag("[It]")};
constexpr uint32_t kBytesPerVertex = 2 * sizeof(float);

/// Moves past the next such byte; false if there is none.
bool SkipPast(IFileStream& file, char wanted) {
  char byte = 0;
  while (file.Read(&byte, 1) == 1) {
    if (byte == wanted) return true;
  }
  return false;
}

}  // namespace

// Collects the sections in locals and moves them into the members once a section ends exactly at
// the end of the file, so a failure halfway changes nothing. A file with anything after its third
// section is refused. If two sections have the same style, GetStyleData finds the earlier one.
bool TFontDefinition::ReadFontFile(std::string fileName) {
  VRL_TRACE(Log);
  TFileStream file(Framework, std::move(fileName), kFileRead);
  if (file.ReadInt() != kMagic) return false;

  const int32_t fileSize = file.GetSize();
  decltype(Styles) sections;
  decltype(Available) available{};
  for (auto& section : sections) {
    section = ReadSection(file, fileSize);
    if (!section) return false;
    available[section->Style] = true;
    if (file.GetPosition() == fileSize) {
      Styles = std::move(sections);
      Available = available;
      return true;
    }
  }
  return false;
}

std::unique_ptr<TFontDefinition::TSection> TFontDefinition::ReadSection(TFileStream& file, int32_t fileSize) {
  const auto* tag = std::ranges::find(kStyleTags, file.ReadInt());
  if (tag == kStyleTags.end()) return nullptr;
  auto section = std::make_unique<TSection>();
  // The tag's place in the table becomes the style, so kStyleTags has to keep the order of
  // TFontStyle.
  section->Style = static_cast<TFontStyle>(tag - kStyleTags.begin());
  for (uint32_t& value : section->Header) value = file.ReadUInt();
  section->HeaderFloat = file.ReadFloat();

  for (int index = 0; index < kGlyphCount; ++index) {
    if (!SkipPast(file, static_cast<char>(kFirstGlyph + index))) return nullptr;
    TFontGlyph& glyph = section->Glyphs[index];
    glyph.Advance = file.ReadFloat();
    glyph.VertexCount = file.ReadUInt();
    // Bounds the count before it sizes any memory: 80 bytes left allow at most 10 vertices of 8
    // bytes. It also keeps the byte size below from overflowing.
    const auto bytesLeft = static_cast<uint32_t>(fileSize - file.GetPosition());
    // Opening the file cleared LastError, so any error now is a value that could not be read.
    if (Framework->LastError != kErrorNone || glyph.VertexCount > bytesLeft / kBytesPerVertex) return nullptr;
    if (glyph.VertexCount == 0) continue;

    // Sized once and not touched again, so the pointer taken from it stays valid. Moving the
    // section's unique_ptr later does not move the vector.
    section->Points[index].resize(size_t{2} * glyph.VertexCount);
    glyph.Vertices = section->Points[index].data();
    const auto size = static_cast<int32_t>(glyph.VertexCount * kBytesPerVertex);
    if (file.Read(glyph.Vertices, size) != size) return nullptr;
  }
  return section;
}

void TFontDefinition::ReadGlyphData(uint32_t, uint32_t, uint32_t) const { VRL_TRACE(Log); }

}  // namespace vrl
