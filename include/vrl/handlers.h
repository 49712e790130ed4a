// The functions through which the framework calls a host. All are called on the thread that runs Vorel::Run.
#pragma once

#include <cstdint>

#include "vrl/key_code.h"

namespace vrl {

enum TMouseButton : int32_t {
  kMouseLeft = 0,
  kMouseRight = 1,
  kMouseMiddle = 2,
};

using TAppHandler = void (*)();
using TLoopFunction = void (*)();

/// A held key repeats its key-down call.
using TKeyHandler = void (*)(TKeyCode key);

/// Mouse positions are pixels from the top left of the client area, and never negative.
using TMouseButtonHandler = void (*)(TMouseButton button, float x, float y);
using TMouseMoveHandler = void (*)(float x, float y);

/// One notch away from the user is 120, one toward the user -120.
using TMouseWheelHandler = void (*)(float value);

/// Buttons count from 0 to 31.
using TControllerButtonHandler = void (*)(uint8_t controller, uint32_t button);

/// Each axis runs from 0 to 1, so a centred stick is near 0.5. Axes that the device lacks are 0.
using TControllerMoveHandler = void (*)(uint8_t controller, float x, float y, float z, float r, float u,
                                        float v);

/// The hat's direction, clockwise from forward; 0 when it is centred.
using TControllerPOVHandler = void (*)(uint8_t controller, bool centred, uint32_t degrees);

using TTouchHandler = void (*)(float x, float y, int32_t id);
using TTouchMoveHandler = void (*)(float x, float y, float x2, float y2, int32_t id);

}  // namespace vrl
