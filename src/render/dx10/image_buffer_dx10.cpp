/*
 * Keeps one image as a Direct3D 10 texture, with a render target view beside it unless the image
 * is static. CreateBuffer hands CreateTexture to the base's CreateWith, which supplies the initial
 * pixels or a blank block. After that, pixels travel from CPU to GPU by Lock and Unlock: the base
 * gives out a fresh block, and Unlock uploads it as a whole picture.
 */
#include "render/dx10/image_buffer_dx10.h"

#include "support/diagnostics.h"

namespace vrl {

ComPtr<ID3D10RenderTargetView> MakeTargetView(ID3D10Device& device, ID3D10Texture2D& texture) {
  D3D10_TEXTURE2D_DESC textureDescription{};
  texture.GetDesc(&textureDescription);
  D3D10_RENDER_TARGET_VIEW_DESC description{};
  description.Format = textureDescription.Format;
  description.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE2D;
  ComPtr<ID3D10RenderTargetView> view;
  return device.CreateRenderTargetView(&texture, &description, &view) == S_OK ? view : nullptr;
}

TImageBuffer_WIN32_DX10::TImageBuffer_WIN32_DX10(Vorel* framework, ID3D10Device* device, uint32_t width,
                                                 uint32_t height, bool isStatic, bool formatFlag,
                                                 uint8_t* pixels, bool log)
    : Device(device) {
  VRL_TRACE(log);
  Constructor(framework, device, width, height, isStatic, formatFlag, pixels, log);
  // An image made with pixels gets its texture later, when the drawing thread finds it ready.
  if (!pixels) CreateBuffer();
}

TImageBuffer_WIN32_DX10::~TImageBuffer_WIN32_DX10() { VRL_TRACE(Log); }

bool TImageBuffer_WIN32_DX10::CreateBuffer() {
  VRL_TRACE(Log);
  return CreateWith([this](const uint8_t* pixels) { return CreateTexture(pixels); });
}

bool TImageBuffer_WIN32_DX10::CreateTexture(const uint8_t* pixels) {
  D3D10_TEXTURE2D_DESC description{};
  description.Width = Width;
  description.Height = Height;
  description.MipLevels = 1;
  description.ArraySize = 1;
  description.Format = kPixelFormat;
  description.SampleDesc = {1, 0};
  // An immutable texture takes its content at creation and can be neither updated nor bound as a
  // render target, so the usage and the bind flags must change together.
  description.Usage = IsStatic ? D3D10_USAGE_IMMUTABLE : D3D10_USAGE_DEFAULT;
  description.BindFlags = D3D10_BIND_SHADER_RESOURCE | (IsStatic ? 0 : D3D10_BIND_RENDER_TARGET);
  const D3D10_SUBRESOURCE_DATA data{pixels, RowSize(), 0};

  // Both objects are built in locals and stored after the last call that can fail, so the old pair
  // survives a failure.
  ComPtr<ID3D10Texture2D> texture;
  if (!Device || Device->CreateTexture2D(&description, &data, &texture) != S_OK) return false;
  if (!IsStatic) {
    const ComPtr<ID3D10RenderTargetView> view = MakeTargetView(*Device, *texture.Get());
    if (!view) return false;
    RenderTargetView = view;
  }
  Texture = texture;
  return true;
}

bool TImageBuffer_WIN32_DX10::DestroyBuffer() {
  VRL_TRACE(Log);
  RenderTargetView.Reset();
  Texture.Reset();
  // With this cleared, BeginLock refuses, and the next GetReady on a ready buffer creates the
  // texture again. It comes back blank, because the first creation freed InitialPixels.
  IsCreated = false;
  return true;
}

bool TImageBuffer_WIN32_DX10::Lock() {
  VRL_TRACE(Log);
  return BeginLock() || Fail(kErrorGraphics);
}

bool TImageBuffer_WIN32_DX10::Unlock() {
  VRL_TRACE(Log);
  const TPixelBlock pixels = EndLock();
  if (!pixels) return true;
  // A render target has to keep its texture, and an immutable texture can only be replaced.
  if (!IsStatic) {
    // A null box means the whole texture.
    Device->UpdateSubresource(Texture.Get(), 0, nullptr, pixels.get(), RowSize(), 0);
  } else if (!CreateTexture(pixels.get())) {
    Fail(kErrorGraphics);
  }
  return true;
}

ID3D10RenderTargetView* TImageBuffer_WIN32_DX10::GetRenderTargetView() {
  VRL_TRACE(Log);
  return RenderTargetView.Get();
}

ID3D10Texture2D* TImageBuffer_WIN32_DX10::GetTextureObject() {
  VRL_TRACE(Log);
  return Texture.Get();
}

}  // namespace vrl
