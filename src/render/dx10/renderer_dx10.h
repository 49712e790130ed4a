/*
 * Declares the Direct3D 10 renderer, which owns the device, the swap chain and the pipeline
 * objects that drawing binds. The Setup methods fill these members once, from the constructor, and
 * the overrides of TRenderer then draw to the back buffer or to an image.
 */
#pragma once

#include <d3d10.h>

#include <array>

#include "core/win32/com.h"
#include "render/renderer.h"

namespace vrl {

class TRenderer_WIN32_DX10 final : public TRenderer {
 public:
  TRenderer_WIN32_DX10(TVorel* framework, HWND window, TDisplayMode display, bool log);
  ~TRenderer_WIN32_DX10();

  void Clear(float r, float g, float b) override;
  void DrawToBuffer(IImageBuffer* image) override;
  void DrawToScreen() override;
  void Present() override;
  void Render(IImageBuffer* image) override;

 private:
  // State is a pointer to member, so one static table can tell Setup_BlendStates which ComPtr of
  // the current renderer to fill.
  struct TBlendSetting {
    TBlendMode Mode;
    ComPtr<ID3D10BlendState> TRenderer_WIN32_DX10::*State;
    D3D10_BLEND Source;
    D3D10_BLEND Destination;
    D3D10_BLEND_OP Operation;
  };

  static const std::array<TBlendSetting, 5> kBlendSettings;

  void Nullify();
  void Setup();
  bool Setup_DeviceAndSwapChain();

  // Without a device these fail silently, so that its error is the one that stays.
  bool Setup_RenderTarget();
  bool Setup_ShadersAndInputLayout();
  bool Setup_VertexBuffer();
  bool Setup_BlendStates();
  bool Setup_RasterizerState();

  bool CreateDevice();
  bool CreateShaders();

  void BindTarget(ID3D10RenderTargetView* view, uint32_t width, uint32_t height);
  void BindBlendState();
  void BindVertexBuffer();
  bool UploadVertices(std::span<const TVertex> vertices);
  bool BindTexture(IImageBuffer& image);

  // Declared first, so its reference is the last of these to be released. The raw Device pointer
  // is a copy of this one and is valid no longer than it.
  ComPtr<ID3D10Device> D3DDevice;
  ComPtr<IDXGISwapChain> SwapChain;
  ComPtr<ID3D10RenderTargetView> BackBufferView;
  ComPtr<ID3D10VertexShader> VertexShader;
  // Indexed by the TPostProcessMode value itself.
  std::array<ComPtr<ID3D10PixelShader>, kPostProcessModeCount> PixelShaders;
  ComPtr<ID3D10InputLayout> InputLayout;
  ComPtr<ID3D10RasterizerState> RasterizerState;
  ComPtr<ID3D10BlendState> BlendStateMode1;
  ComPtr<ID3D10BlendState> BlendStateMode0;
  ComPtr<ID3D10BlendState> BlendStateMode2;
  ComPtr<ID3D10BlendState> BlendStateMode3;
  ComPtr<ID3D10BlendState> BlendStateMode4;
  ComPtr<ID3D10Buffer> VertexBuffer;
  ComPtr<ID3D10Buffer> VSConstantBuffer;
  ComPtr<ID3D10Buffer> PSConstantBuffer;
  ComPtr<ID3D10ShaderResourceView> TextureView;
  TMatrix Projection{};
  // Its size is the size of PSConstantBuffer, and Direct3D 10 wants that to be a multiple of 16
  // bytes.
  TPostParams PSConstants{};
};

}  // namespace vrl
