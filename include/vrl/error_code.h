#pragma once

#include <cstdint>

namespace vrl {

/// The values of Vorel::LastError.
using TErrorCode = int32_t;

enum : TErrorCode {
  kErrorCreation = -1,   ///< No graphics device or context, no decoder, or no image buffer to load into.
  kErrorNone = 0,        ///< At the start, and again whenever a file stream opens.
  kErrorElement = 1,     ///< No list element, adapter or display mode has that index.
  kErrorMemory = 2,      ///< Memory or a thread could not be had. Also IList::Swap with a bad index.
  kErrorRange = 4,       ///< Inserting or removing at a bad index, or taking from an empty container.
  kErrorFile = 5,        ///< A file operation failed, or a font or image file is damaged.
  kErrorConversion = 7,  ///< A text does not hold a value of the requested type.
  kErrorWindow = 8,      ///< The window or the frame timer failed.
  kErrorGraphics = 10,   ///< A Direct3D, DXGI or OpenGL operation failed, or a shader is missing or broken.
  kErrorNotPNG = 12,     ///< The file does not begin with the PNG signature.
};

}  // namespace vrl
