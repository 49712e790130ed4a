/*
 * Keeps one image as an OpenGL texture, plus a framebuffer around it unless the image is static.
 * CreateBuffer checks the context and the size, then makes both objects or neither. Unlock later
 * overwrites the texture with the block that Lock gave out. The context must be current on the
 * calling thread.
 */
#include "render/opengl/image_buffer_opengl.h"

#include <algorithm>
#include <utility>

#include "support/diagnostics.h"

namespace vrl {
namespace {

/// OpenGL takes an empty image without an error and then cannot draw with it, and a driver may abort on a
/// huge one.
bool FitsTexture(uint32_t width, uint32_t height) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  // Compares without converting the sign: a plain comparison would turn a maxSide of -1 into
  // 4294967295. With a limit of 16384, a side of 16385 is refused.
  return width > 0 && height > 0 && std::cmp_less_equal(std::max(width, height), maxSide);
}

}  // namespace

TImageBuffer_OpenGL::TImageBuffer_OpenGL(Vorel* framework, TRendererKind /*kind*/, void* device,
                                         uint32_t width, uint32_t height, bool isStatic, bool formatFlag,
                                         uint8_t* pixels, bool log) {
  VRL_TRACE(log);
  Constructor(framework, device, width, height, isStatic, formatFlag, pixels, log);
  if (!pixels) CreateBuffer();
}

TImageBuffer_OpenGL::~TImageBuffer_OpenGL() { VRL_TRACE(Log); }

bool TImageBuffer_OpenGL::CreateBuffer() {
  VRL_TRACE(Log);
  // Checked before CreateWith, so the initial pixels stay for another try.
  if (!HasOpenGL3() || !FitsTexture(Width, Height)) return Fail(kErrorGraphics);
  return CreateWith([this](const uint8_t* pixels) {
    const bool created = CreateTexture(pixels) && (IsStatic || CreateFrameBuffer());
    // CreateWith expects a failure to leave no objects, and the next try would overwrite these
    // names.
    if (!created) DeleteObjects();
    return created;
  });
}

bool TImageBuffer_OpenGL::CreateTexture(const uint8_t* pixels) {
  DiscardGLErrors();
  glGenTextures(1, &Texture);
  glBindTexture(GL_TEXTURE_2D, Texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(Width), static_cast<GLsizei>(Height), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default minifying filter wants mipmaps, and with level 0 alone the texture would be
  // incomplete.
  SetSampling(GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  // glTexImage2D returns nothing, so a lack of memory shows up here.
  return glGetError() == GL_NO_ERROR;
}

bool TImageBuffer_OpenGL::CreateFrameBuffer() {
  // Creation may happen in the middle of a frame, so the framebuffer being drawn to is put back
  // afterwards.
  GLint currentTarget = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &currentTarget);
  glGenFramebuffers(1, &FrameBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, currentTarget);
  return complete;
}

bool TImageBuffer_OpenGL::DestroyBuffer() {
  VRL_TRACE(Log);
  DeleteObjects();
  IsCreated = false;
  return true;
}

void TImageBuffer_OpenGL::DeleteObjects() {
  // With both names 0 no OpenGL call is made, so a repeated call does nothing.
  if (Texture != 0) glDeleteTextures(1, &Texture);
  if (FrameBuffer != 0) glDeleteFramebuffers(1, &FrameBuffer);
  Texture = FrameBuffer = 0;
}

bool TImageBuffer_OpenGL::Lock() {
  VRL_TRACE(Log);
  // A refused lock reports no error here; the result is the only sign.
  return BeginLock();
}

bool TImageBuffer_OpenGL::Unlock() {
  VRL_TRACE(Log);
  const TPixelBlock pixels = EndLock();
  if (!pixels) return true;
  // Updating in place keeps the texture attached to its framebuffer.
  glBindTexture(GL_TEXTURE_2D, Texture);
  // Rows are multiples of four bytes, 12 for a width of 3, which suits OpenGL's default row
  // alignment.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(Width), static_cast<GLsizei>(Height), GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.get());
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

}  // namespace vrl
