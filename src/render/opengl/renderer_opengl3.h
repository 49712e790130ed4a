#pragma once

#include <array>

#include "render/opengl/gl.h"
#include "render/renderer.h"

namespace vrl {

class TRenderer_WIN32_OpenGL3 final : public TRenderer {
 public:
  /// The kinds 6 to 9 ask for OpenGL 3.0 to 3.3.
  TRenderer_WIN32_OpenGL3(TVorel* framework, HWND window, TDisplayMode display, TRendererKind kind, bool log);
  ~TRenderer_WIN32_OpenGL3();

  void Clear(float r, float g, float b) override;
  void DrawToBuffer(IImageBuffer* image) override;
  void DrawToScreen() override;
  void Present() override;
  void Render(IImageBuffer* image) override;

 private:
  struct TEffect {
    TPostProcessMode Mode;
    const char* FileName;
    GLuint TRenderer_WIN32_OpenGL3::*Shader;
    GLuint TRenderer_WIN32_OpenGL3::*Program;
  };

  static const std::array<TEffect, 5> kEffects;

  void Nullify();
  void Setup();
  bool Setup_DeviceAndSwapChain();
  bool Setup_RenderTarget();

  // Without a context these fail silently, so that its error is the one that stays.
  bool Setup_ShadersAndInputLayout();
  bool Setup_VertexBuffer();
  bool Setup_RasterizerState();

  bool CreateContext();
  bool CreatePrograms();
  bool HasContext() const { return SetupError != kErrorCreation; }

  void BindTarget(GLuint frameBuffer, uint32_t width, uint32_t height);
  GLuint CurrentProgram() const;
  void BindTexture(GLuint program, IImageBuffer* image);
  void SendPostParams(GLuint program);

  int32_t MajorVersion = 3;
  int32_t MinorVersion;
  HDC DeviceContext = nullptr;
  HGLRC RenderContext = nullptr;  ///< Stays NULL where the driver offers only a legacy context.
  GLuint Shader_VS = 0;
  GLuint Shader_PS = 0;
  GLuint Shader_PS_BW = 0;
  GLuint Shader_PS_FXAA = 0;
  GLuint Shader_PS_EXP = 0;
  GLuint Shader_PS_IMP = 0;
  GLuint Program_NoFX = 0;
  GLuint Program_BW = 0;
  GLuint Program_FXAA = 0;
  GLuint Program_EXP = 0;
  GLuint Program_IMP = 0;
  std::array<GLuint, 1> VertexArray{};
  std::array<GLuint, 3> VertexBuffers{};  ///< Only the first is used.
  GLint ProjectionLocation = 0;
  GLint P0Location = 0;
  GLint P1Location = 0;
  GLint P2Location = 0;
  GLint P3Location = 0;
  TMatrix Projection{};
  GLint TextureLocation = 0;
};

}  // namespace vrl
