#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

namespace vrl::test {

struct TPixel {
  uint8_t r, g, b, a;

  bool operator==(const TPixel&) const = default;
  friend std::ostream& operator<<(std::ostream& out, TPixel p) {
    return out << '(' << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ')';
  }
};

inline constexpr TPixel kClearPixel{0, 0, 0, 0};
inline constexpr TPixel kBlackPixel{0, 0, 0, 255};
inline constexpr TPixel kWhitePixel{255, 255, 255, 255};
inline constexpr TPixel kRedPixel{255, 0, 0, 255};
inline constexpr TPixel kGreenPixel{0, 255, 0, 255};
inline constexpr TPixel kBluePixel{0, 0, 255, 255};

/// The largest difference in r, g or b.
inline int Distance(TPixel x, TPixel y) {
  return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

/// Compares r, g and b, allowing for rounding.
MATCHER_P(Looks, expected, "") { return Distance(arg, expected) <= 2; }

struct TPicture {
  /// `pixelAt(x, y)` gives each pixel.
  template <class Function>
  static TPicture Make(int width, int height, Function pixelAt) {
    TPicture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.Pixels.push_back(pixelAt(i % width, i / width));
    return picture;
  }

  /// `row(y)` gives the address of each row.
  template <class Function>
  static TPicture FromRows(int width, int height, Function row) {
    return Make(width, height, [&](int x, int y) { return reinterpret_cast<const TPixel*>(row(y))[x]; });
  }

  TPixel At(int x, int y) const { return Pixels.at(y * Width + x); }

  int Count(TPixel color) const {
    return static_cast<int>(std::ranges::count_if(Pixels, [&](TPixel p) { return Distance(p, color) <= 2; }));
  }

  /// The largest distance between corresponding pixels.
  int DistanceTo(const TPicture& other) const {
    int most = 0;
    for (size_t i = 0; i < Pixels.size(); ++i) most = std::max(most, Distance(Pixels[i], other.Pixels.at(i)));
    return most;
  }

  /// As newImageBuffer takes it.
  uint8_t* NewBlock() const {
    auto* block = new uint8_t[Pixels.size() * sizeof(TPixel)];
    std::memcpy(block, Pixels.data(), Pixels.size() * sizeof(TPixel));
    return block;
  }

  bool operator==(const TPicture&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TPicture& p) {
    return out << p.Width << " x " << p.Height << ' ' << testing::PrintToString(p.Pixels);
  }

  int Width = 0;
  int Height = 0;
  std::vector<TPixel> Pixels;
};

}  // namespace vrl::test
