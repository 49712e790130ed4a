// What the framework knows about the machine's devices.
#pragma once

#include <cstdint>
#include <string>

#include "vrl/list.h"

namespace vrl {

inline constexpr uint8_t kBitsPerPixel = 32;

struct TAdapterInfo {
  std::string Description;
  IList* Modes = nullptr;  ///< Of TAdapterMode.
};

/// One joystick slot, with or without a device. "Last" is the value at the previous poll.
struct TControllerInfo {
  uint32_t Id = 0;
  std::string Name;
  bool Connected = false;
  bool Captured = false;
  uint32_t XMin = 0, XMax = 0, XLast = 0;
  uint32_t YMin = 0, YMax = 0, YLast = 0;
  uint32_t ZMin = 0, ZMax = 0, ZLast = 0;
  uint32_t RMin = 0, RMax = 0, RLast = 0;
  uint32_t UMin = 0, UMax = 0, ULast = 0;
  uint32_t VMin = 0, VMax = 0, VLast = 0;
  uint32_t ButtonCount = 0;
  uint32_t AxisCount = 0;
  uint32_t LastButtons = 0;
  uint32_t PeriodMin = 0;
  uint32_t PeriodMax = 0;
  uint32_t LastPOV = 0;
};

}  // namespace vrl
