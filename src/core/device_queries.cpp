/*
 * Answers the host's questions about adapters, display modes and controllers from the record lists
 * in Adapters and Controllers, where each adapter record carries its own list of modes. Adapters
 * and modes are found by position through FindRecord, which records a bad index in LastError.
 * Controllers are found by their Id through FindController, which leaves LastError alone.
 */
#include "core/framework.h"
#include "support/allocation.h"
#include "support/diagnostics.h"
#include "support/record_list.h"

namespace vrl {

// The result points at the record inside the list, not at a copy, so it must not be kept beyond
// the record's life there.
template <class Record>
const Record* TVorel::FindRecord(IList* list, uint32_t index) {
  if (index < CountRecords(list)) return &RecordAt<Record>(list, index);
  LastError = kErrorElement;
  return nullptr;
}

uint8_t TVorel::GetGraphicsAdapterCount() {
  VRL_TRACE(LogCalls);
  return static_cast<uint8_t>(CountRecords(Adapters));
}

std::string TVorel::GetGraphicsAdapterInfo(uint8_t adapter) {
  VRL_TRACE(LogCalls);
  const auto* info = FindRecord<TAdapterInfo>(Adapters, adapter);
  return info ? CopyText(*this, info->Description) : std::string();
}

TAdapterMode TVorel::GetGraphicsAdapterMode(uint8_t adapter, uint16_t mode) {
  VRL_TRACE(LogCalls);
  const auto* info = FindRecord<TAdapterInfo>(Adapters, adapter);
  // A bad adapter index skips the second lookup, so either bad index ends in the same zeroed mode.
  const auto* found = info ? FindRecord<TAdapterMode>(info->Modes, mode) : nullptr;
  return found ? *found : TAdapterMode{};
}

uint16_t TVorel::GetGraphicsAdapterModeCount(uint8_t adapter) {
  VRL_TRACE(LogCalls);
  const auto* info = FindRecord<TAdapterInfo>(Adapters, adapter);
  return static_cast<uint16_t>(info ? CountRecords(info->Modes) : 0);
}

// Uses the public queries with indexes below their counts, so the search itself records no
// kErrorElement.
TAdapterMode TVorel::GetNativeMode() {
  VRL_TRACE(LogCalls);
  TAdapterMode best{};
  const uint8_t adapterCount = GetGraphicsAdapterCount();
  for (uint8_t adapter = 0; adapter < adapterCount; ++adapter) {
    const uint16_t modeCount = GetGraphicsAdapterModeCount(adapter);
    for (uint16_t index = 0; index < modeCount; ++index) {
      const TAdapterMode mode = GetGraphicsAdapterMode(adapter, index);
      // On a tie the later mode wins: of two 1920 x 1080 entries that differ only in refresh rate,
      // the second is returned.
      if (mode.Width * mode.Height >= best.Width * best.Height) best = mode;
    }
  }
  return best;
}

void TVorel::SetToNativeMode() {
  VRL_TRACE(LogCalls);
  const TAdapterMode mode = GetNativeMode();
  // Only NativeDisplay changes. Display, which holds the host's own request, keeps its value.
  NativeDisplay = {.Adapter = 0,
                   .Width = static_cast<uint16_t>(mode.Width),
                   .Height = static_cast<uint16_t>(mode.Height),
                   .BitsPerPixel = kBitsPerPixel,
                   .Fullscreen = true,
                   .VSync = true};
}

// Compares the stored Id and not the position, and the first match wins. An unknown id gives NULL,
// which the callers turn into false or an empty text.
TControllerInfo* TVorel::FindController(uint32_t id) {
  for (uint32_t index = 0; index < CountRecords(Controllers); ++index) {
    auto& controller = RecordAt<TControllerInfo>(Controllers, index);
    if (controller.Id == id) return &controller;
  }
  return nullptr;
}

bool TVorel::GetControllerConnectionStatus(uint32_t id) {
  VRL_TRACE(LogCalls);
  const TControllerInfo* controller = FindController(id);
  return controller && controller->Connected;
}

uint32_t TVorel::GetControllerCount() {
  VRL_TRACE(LogCalls);
  return CountRecords(Controllers);
}

std::string TVorel::GetControllerName(uint32_t id) {
  VRL_TRACE(LogCalls);
  const TControllerInfo* controller = FindController(id);
  return controller ? CopyText(*this, controller->Name) : std::string();
}

}  // namespace vrl
