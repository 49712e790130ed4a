#include <algorithm>
#include <cstddef>
#include <memory>

#include "render/opengl/renderer_opengl3.h"
#include "support/diagnostics.h"
#include "support/file_stream.h"

namespace vrl {
namespace {

constexpr TRendererKind kRendererOpenGL30 = 6;
constexpr const char* kVertexShaderFile = "shaders/Vorel_OpenGL_VS.vert";

struct TAttribute {
  GLuint Location;
  const char* Name;
  GLint Components;
  size_t Offset;
};

constexpr TAttribute kAttributes[] = {
    {0, "in_Position", 3, offsetof(TVertex, x)},
    {1, "in_Color", 4, offsetof(TVertex, r)},
    {2, "in_TexCoord", 2, offsetof(TVertex, u)},
};

bool UseOpenGLPixelFormat(HDC dc) {
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 32;
  wanted.cDepthBits = 8;
  wanted.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(dc, &wanted);
  return format != 0 && SetPixelFormat(dc, format, &wanted);
}

bool CompileShader(Vorel& framework, GLuint shader, const char* fileName) {
  const std::unique_ptr<TFileStream> stream(
      static_cast<TFileStream*>(framework.newFileStream(fileName, kFileRead)));
  const std::string source = stream ? stream->ReadString(stream->GetSize()) : "";
  // Some drivers compile an empty source without complaint.
  if (source.empty()) return false;
  const char* text = source.c_str();
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  return compiled == GL_TRUE;
}

/// 0 on failure.
GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  for (const TAttribute& attribute : kAttributes) {
    glBindAttribLocation(program, attribute.Location, attribute.Name);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE ? program : 0;
}

}  // namespace

const std::array<TRenderer_WIN32_OpenGL3::TEffect, 5> TRenderer_WIN32_OpenGL3::kEffects = {{
    {kPostNoFX, "shaders/Vorel_OpenGL_PS.frag", &TRenderer_WIN32_OpenGL3::Shader_PS,
     &TRenderer_WIN32_OpenGL3::Program_NoFX},
    {kPostBW, "shaders/Vorel_OpenGL_PS_BW.frag", &TRenderer_WIN32_OpenGL3::Shader_PS_BW,
     &TRenderer_WIN32_OpenGL3::Program_BW},
    {kPostFXAA, "shaders/Vorel_OpenGL_PS_FXAA.frag", &TRenderer_WIN32_OpenGL3::Shader_PS_FXAA,
     &TRenderer_WIN32_OpenGL3::Program_FXAA},
    {kPostEXP, "shaders/Vorel_OpenGL_PS_EXP.frag", &TRenderer_WIN32_OpenGL3::Shader_PS_EXP,
     &TRenderer_WIN32_OpenGL3::Program_EXP},
    {kPostIMP, "shaders/Vorel_OpenGL_PS_IMP.frag", &TRenderer_WIN32_OpenGL3::Shader_PS_IMP,
     &TRenderer_WIN32_OpenGL3::Program_IMP},
}};

TRenderer_WIN32_OpenGL3::TRenderer_WIN32_OpenGL3(TVorel* framework, HWND window, TDisplayMode display,
                                                 TRendererKind kind, bool log)
    : MinorVersion(kind - kRendererOpenGL30) {
  VRL_TRACE(log);
  Constructor(framework, window, display, log);
  Nullify();
  Setup();
}

TRenderer_WIN32_OpenGL3::~TRenderer_WIN32_OpenGL3() {
  VRL_TRACE(Log);
  Destructor();
}

// The members start out zero, so only the log line is left to do.
void TRenderer_WIN32_OpenGL3::Nullify() { VRL_TRACE(Log); }

void TRenderer_WIN32_OpenGL3::Setup() {
  VRL_TRACE(Log);
  Setup_DeviceAndSwapChain();
  Setup_RenderTarget();
  DrawToScreen();
  Setup_ShadersAndInputLayout();
  Setup_VertexBuffer();
  Setup_RasterizerState();
  FinishSetup();
}

bool TRenderer_WIN32_OpenGL3::Setup_DeviceAndSwapChain() {
  VRL_TRACE(Log);
  if (!CreateContext() || !HasOpenGL3()) return FailSetup(kErrorCreation);
  if (WGLEW_EXT_swap_control) wglSwapIntervalEXT(Display.VSync ? 1 : 0);
  return RenderContext != nullptr;
}

bool TRenderer_WIN32_OpenGL3::CreateContext() {
  DeviceContext = GetWindowDC(Window);
  if (!DeviceContext || !UseOpenGLPixelFormat(DeviceContext)) return false;

  // The call that makes a versioned context can only be looked up from within another context.
  HGLRC temporary = wglCreateContext(DeviceContext);
  if (!temporary || !wglMakeCurrent(DeviceContext, temporary) || glewInit() != GLEW_OK) return false;
  if (!wglewIsSupported("WGL_ARB_create_context")) return true;

  const int attributes[][2] = {{WGL_CONTEXT_MAJOR_VERSION_ARB, MajorVersion},
                               {WGL_CONTEXT_MINOR_VERSION_ARB, MinorVersion},
                               {WGL_CONTEXT_FLAGS_ARB, WGL_CONTEXT_DEBUG_BIT_ARB},
                               {0, 0}};
  RenderContext = wglCreateContextAttribsARB(DeviceContext, nullptr, attributes[0]);
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(temporary);
  return RenderContext && wglMakeCurrent(DeviceContext, RenderContext);
}

bool TRenderer_WIN32_OpenGL3::Setup_RenderTarget() {
  VRL_TRACE(Log);
  return true;
}

bool TRenderer_WIN32_OpenGL3::Setup_ShadersAndInputLayout() {
  VRL_TRACE(Log);
  if (!HasContext()) return false;
  DiscardGLErrors();
  return (CreatePrograms() && glGetError() == GL_NO_ERROR) || FailSetup(kErrorGraphics);
}

bool TRenderer_WIN32_OpenGL3::CreatePrograms() {
  Shader_VS = glCreateShader(GL_VERTEX_SHADER);
  for (const TEffect& effect : kEffects) this->*effect.Shader = glCreateShader(GL_FRAGMENT_SHADER);

  const auto compile = [this](const TEffect& effect) {
    return CompileShader(*Framework, this->*effect.Shader, effect.FileName);
  };
  const auto link = [this](const TEffect& effect) {
    this->*effect.Program = LinkProgram(Shader_VS, this->*effect.Shader);
    return this->*effect.Program != 0;
  };
  return CompileShader(*Framework, Shader_VS, kVertexShaderFile) && std::ranges::all_of(kEffects, compile) &&
         std::ranges::all_of(kEffects, link);
}

bool TRenderer_WIN32_OpenGL3::Setup_VertexBuffer() {
  VRL_TRACE(Log);
  if (!HasContext()) return false;
  DiscardGLErrors();
  glGenVertexArrays(1, VertexArray.data());
  glBindVertexArray(VertexArray[0]);
  glGenBuffers(1, VertexBuffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Batch.Capacity * sizeof(TVertex)), nullptr,
               GL_STREAM_DRAW);
  for (const TAttribute& attribute : kAttributes) {
    glVertexAttribPointer(attribute.Location, attribute.Components, GL_FLOAT, GL_FALSE, sizeof(TVertex),
                          reinterpret_cast<const void*>(attribute.Offset));
    glEnableVertexAttribArray(attribute.Location);
  }
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR || FailSetup(kErrorGraphics);
}

bool TRenderer_WIN32_OpenGL3::Setup_RasterizerState() {
  VRL_TRACE(Log);
  if (!HasContext()) return false;
  DiscardGLErrors();
  // A core context refuses this switch, and textures without it.
  glEnable(GL_TEXTURE_2D);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace vrl
