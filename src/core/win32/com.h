#pragma once

#include <dxgi.h>
#include <wrl/client.h>

namespace vrl {

using Microsoft::WRL::ComPtr;

// Direct3D and DXGI results are compared with S_OK throughout: a success *status* counts as a failure.

/// NULL on failure.
inline ComPtr<IDXGIFactory> MakeDXGIFactory() {
  ComPtr<IDXGIFactory> factory;
  return CreateDXGIFactory(IID_PPV_ARGS(&factory)) == S_OK ? factory : nullptr;
}

}  // namespace vrl
