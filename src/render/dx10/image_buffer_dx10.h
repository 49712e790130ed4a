#pragma once

#include <d3d10.h>

#include "core/win32/com.h"
#include "render/image_buffer.h"

namespace vrl {

inline constexpr DXGI_FORMAT kPixelFormat = DXGI_FORMAT_R8G8B8A8_UNORM;

/// NULL on failure.
ComPtr<ID3D10RenderTargetView> MakeTargetView(ID3D10Device& device, ID3D10Texture2D& texture);

class TImageBuffer_WIN32_DX10 final : public TImageBuffer {
 public:
  /// The device is borrowed, and is NULL if the renderer failed to get one.
  TImageBuffer_WIN32_DX10(Vorel* framework, ID3D10Device* device, uint32_t width, uint32_t height,
                          bool isStatic, bool formatFlag, uint8_t* pixels, bool log);
  ~TImageBuffer_WIN32_DX10();

  bool CreateBuffer() override;
  bool DestroyBuffer() override;
  bool Lock() override;
  bool Unlock() override;

  ID3D10RenderTargetView* GetRenderTargetView();
  ID3D10Texture2D* GetTextureObject();

 private:
  /// Replaces the texture and its view; on failure leaves them as they were.
  bool CreateTexture(const uint8_t* pixels);

  ID3D10Device* Device;
  ComPtr<ID3D10Texture2D> Texture;
  ComPtr<ID3D10RenderTargetView> RenderTargetView;
};

}  // namespace vrl
