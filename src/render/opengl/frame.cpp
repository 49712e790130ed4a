/*
 * Draws frames with OpenGL 3. Render takes the vertices batched so far and issues them in one draw
 * call, with the current blend mode, effect program and projection. DrawToBuffer, DrawToScreen and
 * Present call it first, so that waiting vertices still reach the old target. BindTarget then sets
 * the framebuffer, viewport and projection that later draws use.
 */
#include "render/opengl/image_buffer_opengl.h"
#include "render/opengl/renderer_opengl3.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr GLuint kWindowFrameBuffer = 0;

struct TBlendSetting {
  TBlendMode Mode;
  GLenum Equation;
  GLenum Source;
  GLenum Destination;
};

// GL_FUNC_SUBTRACT takes the target from the source, and GL_FUNC_REVERSE_SUBTRACT the source from
// the target. A source of 0.25 on 0.75 gives 0.5 in reverse, but -0.5, stored as 0, the other way.
constexpr TBlendSetting kBlendSettings[] = {
    {kBlendAdd, GL_FUNC_ADD, GL_ONE, GL_ONE},
    {kBlendAlpha, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {kBlendFilter, GL_FUNC_ADD, GL_ZERO, GL_DST_COLOR},
    {kBlendReverseSubtract, GL_FUNC_REVERSE_SUBTRACT, GL_ONE, GL_ONE},
    {kBlendSubtract, GL_FUNC_SUBTRACT, GL_ONE, GL_ONE},
};

// A mode that is not in the table leaves the previous equation and factors in force.
void UseBlendMode(TBlendMode mode) {
  glEnable(GL_BLEND);
  for (const TBlendSetting& setting : kBlendSettings) {
    if (setting.Mode != mode) continue;
    glBlendEquation(setting.Equation);
    glBlendFunc(setting.Source, setting.Destination);
  }
}

// The cast is unchecked: the image must belong to the OpenGL back end.
TImageBuffer_OpenGL& Native(IImageBuffer& image) { return static_cast<TImageBuffer_OpenGL&>(image); }

}  // namespace

void TRenderer_WIN32_OpenGL3::Clear(float r, float g, float b) {
  VRL_TRACE(Log);
  if (!HasContext() || IsTargetGone()) return;
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void TRenderer_WIN32_OpenGL3::DrawToBuffer(IImageBuffer* image) {
  VRL_TRACE(Log);
  Render(nullptr);
  if (!AcceptTarget(image)) return;
  BindTarget(Native(*Target).GetFrameBuffer(), Target->GetWidth(), Target->GetHeight());
}

void TRenderer_WIN32_OpenGL3::DrawToScreen() {
  VRL_TRACE(Log);
  Render(nullptr);
  Target = nullptr;
  BindTarget(kWindowFrameBuffer, Display.Width, Display.Height);
}

void TRenderer_WIN32_OpenGL3::Present() {
  VRL_TRACE(Log);
  Render(nullptr);
  if (HasContext()) SwapBuffers(DeviceContext);
}

void TRenderer_WIN32_OpenGL3::Render(IImageBuffer* image) {
  VRL_TRACE(Log);
  // The batch is taken before the texture is checked, so vertices meant for an image without a
  // texture are not drawn.
  const std::span<const TVertex> vertices = TakeBatch();
  if (vertices.empty()) return;
  if (image && Native(*image).GetTextureObject() == 0) return ReportGraphicsError();

  UseBlendMode(Batch.BlendMode);
  glBindVertexArray(VertexArray[0]);
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffers[0]);
  // New storage for each batch spares the driver from waiting for a draw that still reads the old
  // data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);

  const GLuint program = CurrentProgram();
  glUseProgram(program);
  // Locations belong to one program, so they are looked up again for each draw, and glUniform
  // calls act on the program in use.
  ProjectionLocation = glGetUniformLocation(program, "u_Projection");
  glUniformMatrix4fv(ProjectionLocation, 1, GL_FALSE, Projection.data());
  BindTexture(program, image);
  if (program != Program_NoFX) SendPostParams(program);

  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glBindVertexArray(0);
}

void TRenderer_WIN32_OpenGL3::BindTarget(GLuint frameBuffer, uint32_t width, uint32_t height) {
  if (!HasContext()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
  // OpenGL counts rows from the bottom, but an image keeps its top row first.
  const float up = frameBuffer == kWindowFrameBuffer ? 1 : -1;
  // A 640 by 480 window passes 480 and an image of that size passes -480, which mirrors the
  // drawing vertically.
  Projection = MakeProjection(static_cast<float>(width), up * static_cast<float>(height));
  glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
}

GLuint TRenderer_WIN32_OpenGL3::CurrentProgram() const {
  for (const TEffect& effect : kEffects) {
    if (effect.Mode == PostMode) return this->*effect.Program;
  }
  return Program_NoFX;
}

void TRenderer_WIN32_OpenGL3::BindTexture(GLuint program, IImageBuffer* image) {
  // Without an image, the sampler uniform and the size parameters keep their values.
  if (!image) return glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Native(*image).GetTextureObject());
  // Replaces the GL_REPEAT set at creation, so that linear filtering at an edge does not mix in
  // the opposite one.
  SetSampling(GL_CLAMP_TO_EDGE);
  TextureLocation = glGetUniformLocation(program, "u_texture");
  glUniform1i(TextureLocation, 0);
  SetSizeParams(image->GetWidth(), image->GetHeight());
}

void TRenderer_WIN32_OpenGL3::SendPostParams(GLuint program) {
  // The pairs hold references, so assigning location below writes the member itself. Four floats
  // go to each uniform, p2 for example getting PostParams 8 to 11. A program without one of the
  // names yields -1, which glUniform4f ignores.
  const std::pair<GLint&, const char*> uniforms[] = {
      {P0Location, "p0"}, {P1Location, "p1"}, {P2Location, "p2"}, {P3Location, "p3"}};
  const float* values = PostParams.data();
  for (const auto& [location, name] : uniforms) {
    location = glGetUniformLocation(program, name);
    glUniform4f(location, values[0], values[1], values[2], values[3]);
    values += 4;
  }
}

}  // namespace vrl
