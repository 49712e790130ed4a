/*
 * Draws the batched vertices with Direct3D 10 and chooses where they land. Render takes the batch,
 * uploads it with its constants, binds the shaders and issues one draw call. Switching targets and
 * presenting both call Render first, so that waiting shapes reach the target they were meant for.
 * BindTarget keeps the viewport and the projection in step with the target's size.
 */
#include "render/dx10/image_buffer_dx10.h"
#include "render/dx10/renderer_dx10.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr UINT kAllSamples = 0xFFFFFFFF;

// The cast is unchecked, so the image has to be one of this renderer's own kind.
TImageBuffer_WIN32_DX10& Native(IImageBuffer& image) { return static_cast<TImageBuffer_WIN32_DX10&>(image); }

}  // namespace

void TRenderer_WIN32_DX10::Clear(float r, float g, float b) {
  VRL_TRACE(Log);
  if (!D3DDevice || IsTargetGone()) return;
  ID3D10RenderTargetView* view = Target ? Native(*Target).GetRenderTargetView() : BackBufferView.Get();
  // Alpha is 0, so an image buffer stays transparent wherever nothing is drawn afterwards.
  const float color[] = {r, g, b, 0};
  if (view) D3DDevice->ClearRenderTargetView(view, color);
}

void TRenderer_WIN32_DX10::DrawToBuffer(IImageBuffer* image) {
  VRL_TRACE(Log);
  Render(nullptr);
  // A refused image leaves the previous target bound. An accepted one must already be in Target,
  // which the next line dereferences.
  if (!AcceptTarget(image)) return;
  BindTarget(Native(*Target).GetRenderTargetView(), Target->GetWidth(), Target->GetHeight());
}

void TRenderer_WIN32_DX10::DrawToScreen() {
  VRL_TRACE(Log);
  Render(nullptr);
  // Null stands for the screen, and Clear then picks the back buffer.
  Target = nullptr;
  BindTarget(BackBufferView.Get(), Display.Width, Display.Height);
}

void TRenderer_WIN32_DX10::Present() {
  VRL_TRACE(Log);
  Render(nullptr);
  if (!SwapChain || SwapChain->Present(Display.VSync ? 1 : 0, 0) != S_OK) ReportGraphicsError();
}

void TRenderer_WIN32_DX10::Render(IImageBuffer* image) {
  VRL_TRACE(Log);
  const std::span<const TVertex> vertices = TakeBatch();
  if (vertices.empty()) return;

  BindBlendState();
  D3DDevice->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  if (!UploadVertices(vertices)) return ReportGraphicsError();
  // BindTarget changes Projection in memory alone, so it is copied to the GPU before each draw.
  D3DDevice->UpdateSubresource(VSConstantBuffer.Get(), 0, nullptr, Projection.data(), 0, 0);
  if (image && !BindTexture(*image)) return ReportGraphicsError();
  PSConstants = PostParams;
  D3DDevice->UpdateSubresource(PSConstantBuffer.Get(), 0, nullptr, PSConstants.data(), 0, 0);

  BindVertexBuffer();
  D3DDevice->IASetInputLayout(InputLayout.Get());
  D3DDevice->VSSetShader(VertexShader.Get());
  D3DDevice->PSSetShader(PixelShaders[PostMode].Get());
  D3DDevice->VSSetConstantBuffers(0, 1, VSConstantBuffer.GetAddressOf());
  D3DDevice->PSSetConstantBuffers(0, 1, PSConstantBuffer.GetAddressOf());
  D3DDevice->Draw(static_cast<UINT>(vertices.size()), 0);
}

void TRenderer_WIN32_DX10::BindTarget(ID3D10RenderTargetView* view, uint32_t width, uint32_t height) {
  if (!D3DDevice) return;
  D3DDevice->OMSetRenderTargets(1, &view, nullptr);
  const D3D10_VIEWPORT viewport{0, 0, width, height, 0, 1};
  D3DDevice->RSSetViewports(1, &viewport);
  Projection = MakeProjection(static_cast<float>(width), static_cast<float>(height));
}

// Looks up the state through a pointer to member. A mode that is not in the table leaves the state
// bound before.
void TRenderer_WIN32_DX10::BindBlendState() {
  for (const TBlendSetting& setting : kBlendSettings) {
    if (setting.Mode != Batch.BlendMode) continue;
    D3DDevice->OMSetBlendState((this->*setting.State).Get(), nullptr, kAllSamples);
  }
}

void TRenderer_WIN32_DX10::BindVertexBuffer() {
  const UINT stride = sizeof(TVertex);
  const UINT offset = 0;
  D3DDevice->IASetVertexBuffers(0, 1, VertexBuffer.GetAddressOf(), &stride, &offset);
}

// Makes a new buffer of exactly the batch's size for each draw and lets go of the previous one. If
// creation fails, nothing is bound and Render gives up the batch.
bool TRenderer_WIN32_DX10::UploadVertices(std::span<const TVertex> vertices) {
  const auto size = static_cast<UINT>(vertices.size_bytes());
  const D3D10_BUFFER_DESC description{size, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{vertices.data(), sizeof(TVertex), 0};
  if (D3DDevice->CreateBuffer(&description, &data, VertexBuffer.ReleaseAndGetAddressOf()) != S_OK) {
    return false;
  }
  BindVertexBuffer();
  return true;
}

// Makes a fresh view of the image's texture for this draw. Without a texture or a view it returns
// false, and Render reports the error and skips the draw call.
bool TRenderer_WIN32_DX10::BindTexture(IImageBuffer& image) {
  TextureView.Reset();
  ID3D10Texture2D* texture = Native(image).GetTextureObject();
  if (!texture || D3DDevice->CreateShaderResourceView(texture, nullptr, &TextureView) != S_OK) return false;
  D3DDevice->PSSetShaderResources(0, 1, TextureView.GetAddressOf());
  SetSizeParams(image.GetWidth(), image.GetHeight());
  return true;
}

}  // namespace vrl
