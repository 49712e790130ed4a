#include <gmock/gmock.h>

#include "core/win32/com.h"
#include "core/win32/framework_win32.h"
#include "harness/observe.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

using testing::FieldsAre;

// Nothing here deletes the object, so each framework lives on until the process ends.
Vorel& MakeFramework(bool log = false) { return *new TVorel_WIN32("adapters", DefWindowProcA, log); }

ComPtr<IDXGIAdapter> FirstAdapter() {
  ComPtr<IDXGIAdapter> adapter;
  MakeDXGIFactory()->EnumAdapters(0, &adapter);
  return adapter;
}

TEST(Adapters, ListTheScreenAndRefuseBadIndices) {
  Vorel& vorel = MakeFramework();
  ASSERT_GE(vorel.GetGraphicsAdapterCount(), 1);
  EXPECT_NE(vorel.GetGraphicsAdapterInfo(0), "");
  EXPECT_THAT(vorel.GetNativeMode(),
              FieldsAre(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 32));
  EXPECT_EQ(TakeError(vorel), 0);

  // Indices start at 0, so the count itself is the first index that is out of range.
  const uint8_t beyond = vorel.GetGraphicsAdapterCount();
  EXPECT_EQ(vorel.GetGraphicsAdapterInfo(beyond), "");
  EXPECT_EQ(TakeError(vorel), 1);
  EXPECT_EQ(vorel.GetGraphicsAdapterModeCount(beyond), 0);
  EXPECT_EQ(TakeError(vorel), 1);
  // Here the adapter is valid and only the mode index is one too high.
  EXPECT_THAT(vorel.GetGraphicsAdapterMode(0, vorel.GetGraphicsAdapterModeCount(0)), FieldsAre(0, 0, 0));
  EXPECT_EQ(TakeError(vorel), 1);
}

TEST(Adapters, KeepEveryListingAndPickTheLastOfTheLargest) {
  const ComPtr<IDXGIAdapter> adapter = FirstAdapter();
  ComPtr<IDXGIOutput> output;
  ASSERT_EQ(adapter->EnumOutputs(0, &output), S_OK);
  // The framework is never handed this adapter, so the replaced method has to take effect for the
  // adapter object it enumerates itself.
  const TStandIn name(adapter.Get(), &IDXGIAdapter::GetDesc, [](IDXGIAdapter*, DXGI_ADAPTER_DESC* desc) {
    wcscpy(desc->Description, L"Caf\u00E9\u2122");
    return S_OK;
  });
  const TStandIn modes(output.Get(), &IDXGIOutput::GetDisplayModeList,
                       [](IDXGIOutput*, DXGI_FORMAT, UINT, UINT* count, DXGI_MODE_DESC* list) {
                         const UINT sizes[][2] = {{800, 600}, {800, 600}, {600, 800}, {640, 480}};
                         *count = std::size(sizes);
                         // DXGI callers may pass a null list to learn the count first, and then
                         // nothing may be written.
                         for (UINT i = 0; list && i < *count; ++i) {
                           list[i].Width = sizes[i][0];
                           list[i].Height = sizes[i][1];
                         }
                         return S_OK;
                       });
  Vorel& vorel = MakeFramework();
  // Each wide character is cut to its low byte: U+00E9 stays 0xE9, while U+2122 becomes 0x22.
  EXPECT_EQ(vorel.GetGraphicsAdapterInfo(0), "Caf\xE9\x22");
  EXPECT_EQ(vorel.GetGraphicsAdapterModeCount(0), 4);
  EXPECT_THAT(vorel.GetGraphicsAdapterMode(0, 3), FieldsAre(640, 480, 32));
  // 800 x 600 and 600 x 800 both have 480000 pixels, so the later entry wins the tie.
  EXPECT_THAT(vorel.GetNativeMode(), FieldsAre(600, 800, 32));
}

TEST(Adapters, SurviveEachFailureOfTheEnumeration) {
  const ComPtr<IDXGIAdapter> adapter = FirstAdapter();
  {
    // An adapter without a screen still counts and is no error; it just has no modes to choose
    // from.
    const TStandIn noOutput(adapter.Get(), &IDXGIAdapter::EnumOutputs, [] { return DXGI_ERROR_NOT_FOUND; });
    Vorel& vorel = MakeFramework();
    EXPECT_GE(vorel.GetGraphicsAdapterCount(), 1);
    EXPECT_THAT(vorel.GetNativeMode(), FieldsAre(0, 0, 0));
    EXPECT_EQ(vorel.LastError, 0);
  }
  {
    // An adapter that can't be described is left out of the list.
    const TStandIn noDescription(adapter.Get(), &IDXGIAdapter::GetDesc, [] { return E_FAIL; });
    EXPECT_EQ(MakeFramework().GetGraphicsAdapterCount(), 0);
  }
  {
    const TStandIn noAdapter(MakeDXGIFactory().Get(), &IDXGIFactory::EnumAdapters, [] { return E_FAIL; });
    EXPECT_EQ(MakeFramework().GetGraphicsAdapterCount(), 0);
  }
  const TStandIn noFactory("CreateDXGIFactory", [] { return E_FAIL; });
  EXPECT_THAT(LogOf([] { EXPECT_EQ(MakeFramework(true).LastError, 10); }), testing::Contains("ERROR: 10"));
}

}  // namespace
}  // namespace vrl::test
