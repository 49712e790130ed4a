/*
 * Fills the framework's adapter list from DXGI, giving each adapter a name and a nested list of
 * display modes. Adapters are taken by index until DXGI has no more, and each is recorded in a
 * guarded call of its own. An adapter whose modes cannot be listed still gets its record, with an
 * empty mode list.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/win32/com.h"
#include "core/win32/framework_win32.h"
#include "support/allocation.h"
#include "support/c_strings.h"
#include "support/diagnostics.h"
#include "support/list.h"
#include "support/record_list.h"

namespace vrl {
namespace {

/// The modes of the adapter's first output; none if it has no output or they cannot be listed.
std::vector<DXGI_MODE_DESC> ListModes(IDXGIAdapter& adapter) {
  ComPtr<IDXGIOutput> output;
  if (adapter.EnumOutputs(0, &output) != S_OK) return {};
  UINT count = 0;
  const auto list = [&](DXGI_MODE_DESC* modes) {
    return output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_ENUM_MODES_INTERLACED, &count, modes);
  };
  // With no array, the call just stores the number of modes in `count`, which sizes the vector for
  // the second call.
  if (list(nullptr) != S_OK) return {};
  std::vector<DXGI_MODE_DESC> modes(count);
  if (list(modes.data()) != S_OK) return {};
  // The second call may write fewer modes than were announced: with 40 expected and 38 written,
  // the last two are dropped.
  modes.resize(std::min<size_t>(count, modes.size()));
  return modes;
}

void RecordAdapter(Vorel& framework, IList* adapters, IDXGIAdapter& adapter) {
  DXGI_ADAPTER_DESC description{};
  if (adapter.GetDesc(&description) != S_OK) return;
  const std::unique_ptr<char, decltype(&std::free)> name(WideToNarrow(description.Description), std::free);
  if (!name) throw std::bad_alloc();

  TAdapterInfo& info = AppendRecord(adapters, TAdapterInfo{name.get()});
  info.Modes = new TList(&framework);
  for (const DXGI_MODE_DESC& mode : ListModes(adapter)) {
    // The listed format has four channels of 8 bits, hence 32 bits for each mode.
    AppendRecord(info.Modes, TAdapterMode{mode.Width, mode.Height, kBitsPerPixel});
  }
}

}  // namespace

void TVorel_WIN32::RetrieveAdapterInfo() {
  VRL_TRACE(LogCalls);
  const ComPtr<IDXGIFactory> factory = MakeDXGIFactory();
  if (!factory) {
    ReportError(*this, LogCalls, kErrorGraphics);
    return;
  }
  for (UINT index = 0;; ++index) {
    ComPtr<IDXGIAdapter> adapter;
    // An index past the last adapter fails, which is the normal end of the loop.
    if (factory->EnumAdapters(index, &adapter) != S_OK) return;
    GuardAllocation(*this, [&] { RecordAdapter(*this, Adapters, *adapter.Get()); });
  }
}

}  // namespace vrl
