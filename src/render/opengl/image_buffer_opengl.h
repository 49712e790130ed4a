#pragma once

#include "render/image_buffer.h"
#include "render/opengl/gl.h"

namespace vrl {

class TImageBuffer_OpenGL final : public TImageBuffer {
 public:
  TImageBuffer_OpenGL(Vorel* framework, TRendererKind kind, void* device, uint32_t width, uint32_t height,
                      bool isStatic, bool formatFlag, uint8_t* pixels, bool log);
  ~TImageBuffer_OpenGL();

  bool CreateBuffer() override;
  bool DestroyBuffer() override;
  bool Lock() override;
  bool Unlock() override;

  /// Each is 0 while there is none.
  GLuint GetFrameBuffer() const { return FrameBuffer; }
  GLuint GetTextureObject() const { return Texture; }

 private:
  bool CreateTexture(const uint8_t* pixels);
  bool CreateFrameBuffer();
  void DeleteObjects();

  GLuint Texture = 0;
  GLuint FrameBuffer = 0;
};

}  // namespace vrl
