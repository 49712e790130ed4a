// PNG and JPEG files made on the spot, with the pixels that a loader should get from them.
#pragma once

#include <string>
#include <vector>

#include "harness/picture.h"
#include "vrl/vorel.h"

namespace vrl::test {

struct TImageFile {
  bool IsPNG() const { return Name.ends_with(".png"); }

  IImageBuffer* Load(Vorel& framework, const std::string& path, bool isStatic = true) const {
    return IsPNG() ? framework.LoadPNG(path, isStatic, false) : framework.LoadJPEG(path, isStatic, false);
  }

  /// Whether these are the file's pixels: exactly for a PNG, and within the compression's error for a JPEG.
  testing::AssertionResult Matches(const TPicture& actual) const;

  std::string Name;
  std::string Bytes;
  TPicture Expected;
};

struct TPNGFormat {
  int ColorType;
  int Depth;
  bool Interlaced = false;
  bool Transparency = false;  ///< Whether it has a tRNS chunk.
};

enum class TJPEGFormat { kBaseline, kProgressive, kGrey, kCMYK };

TImageFile MakePNG(TPNGFormat format, int width = 19, int height = 13);
TImageFile MakeJPEG(TJPEGFormat format, int width = 35, int height = 21);

/// A file of every kind that loads.
std::vector<TImageFile> EveryImageKind();

/// The file with another size written into its header.
std::string WithSize(const TImageFile& file, uint32_t width, uint32_t height);

}  // namespace vrl::test
