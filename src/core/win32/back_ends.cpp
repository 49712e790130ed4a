// The one place that maps a renderer kind to the classes of its back end.
#include "core/win32/framework_win32.h"
#include "render/dx10/image_buffer_dx10.h"
#include "render/dx10/renderer_dx10.h"
#include "render/opengl/image_buffer_opengl.h"
#include "render/opengl/renderer_opengl3.h"
#include "support/allocation.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

/// All of these kinds have OpenGL image buffers, though only kRendererOpenGL33 launches a renderer.
constexpr TRendererKind kFirstOpenGLKind = 4;
constexpr TRendererKind kLastOpenGLKind = 13;

// Folds kinds 4 to 13 into kRendererOpenGL33 and leaves the others as they are: 7 becomes
// kRendererOpenGL33, 14 stays 14.
TRendererKind BackEndOf(TRendererKind kind) {
  return kind >= kFirstOpenGLKind && kind <= kLastOpenGLKind ? kRendererOpenGL33 : kind;
}

}  // namespace

void TVorel_WIN32::CreateRenderer() {
  // Recorded before the choice, so it is set even when the kind has no renderer here and Renderer
  // is left as it was.
  LaunchedKind = RendererKind;
  if (RendererKind == kRendererDirect3D10) {
    Renderer = TryNew<TRenderer_WIN32_DX10>(this, Window, Display, LogCalls);
  } else if (RendererKind == kRendererOpenGL33) {
    Renderer = TryNew<TRenderer_WIN32_OpenGL3>(this, Window, Display, RendererKind, LogCalls);
  }
}

IImageBuffer* TVorel_WIN32::newImageBuffer(uint32_t width, uint32_t height, bool isStatic, bool formatFlag,
                                           void* pixels) {
  VRL_TRACE(LogCalls);
  // RendererKind may have changed since the launch. Another OpenGL kind still fits an OpenGL
  // renderer, but a switch between Direct3D 10 and OpenGL gives null, because the device would be
  // of the wrong type.
  if (!Renderer || BackEndOf(RendererKind) != LaunchedKind) return nullptr;
  if (!FitsPixelBlock(width, height)) {
    ReportError(*this, LogCalls, kErrorMemory);
    return nullptr;
  }
  void* device = static_cast<TRenderer*>(Renderer)->GetDevice();
  auto* block = static_cast<uint8_t*>(pixels);
  if (LaunchedKind == kRendererDirect3D10) {
    // The cast relies on LaunchedKind, which tells what kind of device the untyped pointer refers
    // to. On a null result Prepare still owns the pixels and frees them.
    return TryNew<TImageBuffer_WIN32_DX10>(this, static_cast<ID3D10Device*>(device), width, height, isStatic,
                                           formatFlag, block, LogCalls);
  }
  return TryNew<TImageBuffer_OpenGL>(this, RendererKind, device, width, height, isStatic, formatFlag, block,
                                     LogCalls);
}

}  // namespace vrl
