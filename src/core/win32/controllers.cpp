/*
 * Records the joystick slots reported by WinMM and turns their state into controller events by
 * polling. Each poll is compared with the values stored at the one before, so a handler hears of
 * changes and not of steady states. A table of member pointers lets one loop serve all six axes. A
 * slot is polled while it is both connected and captured.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/win32/framework_win32.h"
#include "support/allocation.h"
#include "support/diagnostics.h"
#include "support/record_list.h"

namespace vrl {
namespace {

// Button states arrive as the bits of one 32-bit word, so a higher count would shift past its end.
constexpr uint32_t kMaxButtons = 32;
constexpr uint32_t kPOVUnitsPerDegree = 100;

/// Where one axis is found in our record and in the two of WinMM.
struct TAxisFields {
  uint32_t TControllerInfo::*Min, TControllerInfo::*Max, TControllerInfo::*Last;
  UINT JOYCAPSA::*CapsMin, JOYCAPSA::*CapsMax;
  DWORD JOYINFOEX::*Position;
};

using TInfo = TControllerInfo;
// The order matters: AxisCount selects the first entries, and PollController unpacks its values in
// this same order.
constexpr std::array<TAxisFields, 6> kAxes = {{
    {&TInfo::XMin, &TInfo::XMax, &TInfo::XLast, &JOYCAPSA::wXmin, &JOYCAPSA::wXmax, &JOYINFOEX::dwXpos},
    {&TInfo::YMin, &TInfo::YMax, &TInfo::YLast, &JOYCAPSA::wYmin, &JOYCAPSA::wYmax, &JOYINFOEX::dwYpos},
    {&TInfo::ZMin, &TInfo::ZMax, &TInfo::ZLast, &JOYCAPSA::wZmin, &JOYCAPSA::wZmax, &JOYINFOEX::dwZpos},
    {&TInfo::RMin, &TInfo::RMax, &TInfo::RLast, &JOYCAPSA::wRmin, &JOYCAPSA::wRmax, &JOYINFOEX::dwRpos},
    {&TInfo::UMin, &TInfo::UMax, &TInfo::ULast, &JOYCAPSA::wUmin, &JOYCAPSA::wUmax, &JOYINFOEX::dwUpos},
    {&TInfo::VMin, &TInfo::VMax, &TInfo::VLast, &JOYCAPSA::wVmin, &JOYCAPSA::wVmax, &JOYINFOEX::dwVpos},
}};

TControllerInfo DescribeController(UINT id) {
  TControllerInfo controller;
  controller.Id = id;
  JOYINFO position{};
  controller.Connected = joyGetPos(id, &position) == JOYERR_NOERROR;
  JOYCAPSA caps{};
  // A device that answers but has no readable capabilities stays connected with zero buttons and
  // axes, so polling it can report just the POV.
  if (!controller.Connected || joyGetDevCapsA(id, &caps, sizeof caps) != JOYERR_NOERROR) return controller;

  // The length is bounded because the name might fill the array without a terminator.
  controller.Name.assign(caps.szPname, strnlen(caps.szPname, sizeof caps.szPname));
  for (const TAxisFields& axis : kAxes) {
    controller.*axis.Min = caps.*axis.CapsMin;
    controller.*axis.Max = caps.*axis.CapsMax;
  }
  controller.ButtonCount = std::min(caps.wNumButtons, kMaxButtons);
  controller.AxisCount = std::min<uint32_t>(caps.wNumAxes, kAxes.size());
  controller.PeriodMin = caps.wPeriodMin;
  controller.PeriodMax = caps.wPeriodMax;
  return controller;
}

float AxisValue(uint32_t position, uint32_t min, uint32_t max) {
  if (max <= min) return 0;
  return static_cast<float>(std::clamp(position, min, max) - min) / static_cast<float>(max - min);
}

}  // namespace

bool TVorel_WIN32::InitializeControllers() {
  VRL_TRACE(LogCalls);
  GuardAllocation(*this, [this] {
    const UINT slotCount = joyGetNumDevs();
    for (UINT id = 0; id < slotCount; ++id) AppendRecord(Controllers, DescribeController(id));
  });
  return true;
}

bool TVorel_WIN32::CaptureController(uint32_t id) {
  VRL_TRACE(LogCalls);
  TControllerInfo* controller = FindController(id);
  if (!controller) return false;
  // This flag is what lets HandleController poll the device; the WinMM capture below directs
  // joystick messages to the window.
  controller->Captured = true;
  return joySetCapture(Window, id, controller->PeriodMin, TRUE) == JOYERR_NOERROR;
}

bool TVorel_WIN32::ReleaseController(uint32_t id) {
  VRL_TRACE(LogCalls);
  TControllerInfo* controller = FindController(id);
  // An unknown id counts as released, whereas capturing one fails.
  if (!controller) return true;
  controller->Captured = false;
  return joyReleaseCapture(id) == JOYERR_NOERROR;
}

void TVorel_WIN32::HandleController() {
  VRL_TRACE(LogCalls);
  for (uint32_t index = 0; index < CountRecords(Controllers); ++index) {
    auto& controller = RecordAt<TControllerInfo>(Controllers, index);
    if (controller.Connected && controller.Captured) PollController(controller);
  }
}

void TVorel_WIN32::PollController(TControllerInfo& controller) {
  JOYINFOEX state{};
  state.dwSize = sizeof state;
  state.dwFlags = JOY_RETURNALL;
  // The stored values stay untouched on failure, so a change made meanwhile shows up at the next
  // poll that succeeds.
  if (joyGetPosEx(controller.Id, &state) != JOYERR_NOERROR) return;
  const auto id = static_cast<uint8_t>(controller.Id);

  // The exclusive or leaves the bits that differ. From 0101 to 0110 it gives 0011: button 0 went
  // up and button 1 went down.
  const uint32_t changed = std::exchange(controller.LastButtons, state.dwButtons) ^ state.dwButtons;
  for (uint32_t button = 0; button < controller.ButtonCount; ++button) {
    const uint32_t bit = 1U << button;
    if (changed & bit) {
      Raise(state.dwButtons & bit ? ControllerButtonDownHandler : ControllerButtonUpHandler, id, button);
    }
  }

  // Axes the device lacks keep the value 0 in the move event.
  std::array<float, kAxes.size()> values{};
  bool moved = false;
  for (uint32_t index = 0; index < controller.AxisCount; ++index) {
    const TAxisFields& axis = kAxes[index];
    const uint32_t position = state.*axis.Position;
    values[index] = AxisValue(position, controller.*axis.Min, controller.*axis.Max);
    // The exchange has to run for each axis, even once `moved` is true, or a stale value would
    // raise another move at the next poll.
    moved |= std::exchange(controller.*axis.Last, position) != position;
  }
  const auto [x, y, z, r, u, v] = values;
  if (moved) Raise(ControllerMoveHandler, id, x, y, z, r, u, v);

  if (std::exchange(controller.LastPOV, state.dwPOV) != state.dwPOV) {
    const bool centred = state.dwPOV == JOY_POVCENTERED;
    // LastPOV already holds the new value here. An angle of 4500 becomes 45 degrees; the centred
    // marker is no angle, so 0 is sent with it.
    Raise(ControllerPOVMoveHandler, id, centred, centred ? 0 : controller.LastPOV / kPOVUnitsPerDegree);
  }
}

}  // namespace vrl
