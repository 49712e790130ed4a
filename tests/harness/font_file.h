#pragma once

#include <string>
#include <vector>

namespace vrl::test {

template <class T>
std::string BytesOf(T value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A font section in which every glyph has this advance, and only 'A' has vertices: by default, a triangle
/// over half of the unit square. The padding goes before each glyph record.
inline std::string FontSection(const std::string& tag, float advance = 1,
                               const std::vector<float>& pointsOfA = {0, 0, 1, 0, 0, 1},
                               const std::string& padding = "") {
  std::string bytes = tag + BytesOf(1U) + BytesOf(2U) + BytesOf(3U) + BytesOf(4U) + BytesOf(0.5f);
  for (char code = ' '; code <= '}'; ++code) {
    bytes += padding + code + BytesOf(advance);
    bytes += BytesOf(static_cast<uint32_t>(code == 'A' ? pointsOfA.size() / 2 : 0));
    for (size_t i = 0; code == 'A' && i < pointsOfA.size(); ++i) bytes += BytesOf(pointsOfA[i]);
  }
  return bytes;
}

inline std::string FontFile(const std::string& sections) { return "VFNT" + sections; }

}  // namespace vrl::test
