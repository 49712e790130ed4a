#include "harness/win32/stage.h"

#include <d3d10.h>

#include "core/win32/com.h"
#include "render/opengl/gl.h"
#include "render/renderer.h"

namespace vrl::test {
namespace {

TVorel_WIN32& Launch(TRendererKind kind, bool log, bool vsync) {
  auto& vorel = *new TVorel_WIN32("Vorel stage", DefWindowProcA, log);
  vorel.SetupGraphicsRenderer(kind, TStage::kWidth, TStage::kHeight, false, vsync);
  vorel.ProcessMessage(kMessageLaunch, {});
  return vorel;
}

TPicture ReadDirect3D(ID3D10Device& device) {
  ComPtr<ID3D10RenderTargetView> view;
  ComPtr<ID3D10Resource> resource;
  ComPtr<ID3D10Texture2D> target;
  device.OMGetRenderTargets(1, &view, nullptr);
  view->GetResource(&resource);
  resource.As(&target);

  D3D10_TEXTURE2D_DESC description{};
  target->GetDesc(&description);
  description.Usage = D3D10_USAGE_STAGING;
  description.BindFlags = 0;
  description.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  ComPtr<ID3D10Texture2D> copy;
  device.CreateTexture2D(&description, nullptr, &copy);
  device.CopyResource(copy.Get(), target.Get());
  D3D10_MAPPED_TEXTURE2D mapped{};
  copy->Map(0, D3D10_MAP_READ, 0, &mapped);
  TPicture picture = TPicture::FromRows(description.Width, description.Height, [&](int y) {
    return static_cast<const char*>(mapped.pData) + y * mapped.RowPitch;
  });
  copy->Unmap(0);
  return picture;
}

TPicture ReadOpenGL() {
  GLint viewport[4] = {};
  GLint frameBuffer = 0;
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameBuffer);
  const int width = viewport[2];
  const int height = viewport[3];
  std::vector<TPixel> pixels(width * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window's first row is its bottom one; an image's is its top one.
  return TPicture::FromRows(width, height,
                            [&](int y) { return &pixels[(frameBuffer ? y : height - 1 - y) * width]; });
}

}  // namespace

TStage::TStage(TRendererKind kind, bool log, bool vsync)
    : vorel(Launch(kind, log, vsync)), renderer(*vorel.GetRenderer()), graphics(*vorel.newGraphics2D()) {}

// The window stays: to destroy it, Wine would wait two seconds for a window manager that is not there.
TStage::~TStage() { wglMakeCurrent(nullptr, nullptr); }

TPicture TStage::Read() {
  renderer.Render(nullptr);
  auto* device = static_cast<ID3D10Device*>(static_cast<TRenderer&>(renderer).GetDevice());
  return device ? ReadDirect3D(*device) : ReadOpenGL();
}

void TStage::Fill(TColor color, TBlendMode blendMode) {
  graphics.GetBrush()->SetSolid(color);
  graphics.DrawRectangle(blendMode, 0, 0, kWidth, kHeight, 0, color.a);
}

void TStage::Show(IImageBuffer* image) {
  graphics.DrawImage(image, kFlipNone, 0, 0, 0, image->GetWidth(), image->GetHeight(), 1);
}

IImageBuffer* TStage::Upload(const TPicture& picture, bool isStatic) {
  IImageBuffer* image =
      vorel.newImageBuffer(picture.Width, picture.Height, isStatic, false, picture.NewBlock());
  EXPECT_TRUE(image->GetReady());
  return image;
}

}  // namespace vrl::test
