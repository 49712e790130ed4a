/*
 * Replays recorded vertex lists through plain graphics calls, as a yardstick for what the renderer
 * adds on top. Each loop's constructor runs the caller's image draw once and notes the GPU objects
 * in use: in Direct3D after the draw, in OpenGL in the middle of it. DrawFrame then clears the
 * target and, for each list, uploads the vertices, sets the state again and draws. WaitForGPU
 * blocks until that work has finished. MakeBareLoop picks the class by whether the renderer has a
 * Direct3D device.
 */
#include <d3d10.h>

#include <array>

#include "bench.h"
#include "core/win32/com.h"
#include "harness/win32/stand_in.h"
#include "render/opengl/gl.h"
#include "render/renderer.h"

namespace vrl::bench {
namespace {

// Scales by 2 / 640 and 2 / 480, so positions count from the centre: x = 320 becomes 1 and x =
// -320 becomes -1. Being diagonal, the matrix reads the same by rows or by columns.
constexpr std::array<float, 16> kProjection = {
    2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The other fourteen elements are zero. UpdateSubresource without a box fills the whole constant
// buffer, so this array must be at least as long as that buffer.
constexpr std::array<float, 16> kParameters = {kWidth, kHeight};

class TBareDirect3D final : public IBareLoop {
 public:
  // The draw has to come first, as the Get calls read whatever it left in the pipeline. It must
  // leave a texture in pixel shader slot 0, because View is used at once to reach the texture.
  // Each Get call adds a reference, which the ComPtr gives back.
  TBareDirect3D(ID3D10Device* device, const TWork& drawImage) : Device(device) {
    drawImage();
    Device->OMGetRenderTargets(1, &Target, nullptr);
    std::array<float, 4> factors{};
    UINT mask = 0;
    Device->OMGetBlendState(&Blend, factors.data(), &mask);
    Device->IAGetInputLayout(&Layout);
    Device->VSGetShader(&VertexShader);
    Device->PSGetShader(&PixelShader);
    Device->VSGetConstantBuffers(0, 1, &VSConstants);
    Device->PSGetConstantBuffers(0, 1, &PSConstants);
    Device->PSGetShaderResources(0, 1, &View);
    View->GetResource(&Texture);
    const D3D10_QUERY_DESC event{D3D10_QUERY_EVENT, 0};
    Device->CreateQuery(&event, &Done);
  }

  void DrawFrame(const std::vector<TDraw>& draws) override {
    const std::array<float, 4> black{};
    Device->ClearRenderTargetView(Target.Get(), black.data());
    for (const TDraw& draw : draws) Draw(draw);
  }

  void WaitForGPU() override {
    // An event query has no Begin: End sets a marker behind the commands issued so far. GetData
    // gives S_FALSE until the GPU passes it, and with flags of 0 it also flushes, so the loop
    // cannot wait on commands that were never submitted.
    Done->End();
    while (Done->GetData(nullptr, 0, 0) == S_FALSE) SwitchToThread();
  }

 private:
  void Draw(const TDraw& draw) {
    const UINT count = draw.Vertices.size();
    const UINT stride = sizeof(TVertex);
    const UINT offset = 0;
    // A buffer of zero bytes cannot be created, so a draw needs at least one vertex. Record keeps
    // to this by leaving out empty batches.
    const D3D10_BUFFER_DESC description{count * stride, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA data{draw.Vertices.data(), stride, 0};
    Device->OMSetBlendState(Blend.Get(), nullptr, UINT32_MAX);
    Device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    // Each draw gets a new buffer of exactly its size. ReleaseAndGetAddressOf first drops the
    // reference to the one from the draw before.
    Device->CreateBuffer(&description, &data, Vertices.ReleaseAndGetAddressOf());
    Device->IASetVertexBuffers(0, 1, Vertices.GetAddressOf(), &stride, &offset);
    Device->UpdateSubresource(VSConstants.Get(), 0, nullptr, kProjection.data(), 0, 0);
    if (draw.Textured) {
      // A null description makes a view of the whole texture in its own format.
      Device->CreateShaderResourceView(Texture.Get(), nullptr, View.ReleaseAndGetAddressOf());
      Device->PSSetShaderResources(0, 1, View.GetAddressOf());
    }
    Device->UpdateSubresource(PSConstants.Get(), 0, nullptr, kParameters.data(), 0, 0);
    Device->IASetVertexBuffers(0, 1, Vertices.GetAddressOf(), &stride, &offset);
    Device->IASetInputLayout(Layout.Get());
    Device->VSSetShader(VertexShader.Get());
    Device->PSSetShader(PixelShader.Get());
    Device->VSSetConstantBuffers(0, 1, VSConstants.GetAddressOf());
    Device->PSSetConstantBuffers(0, 1, PSConstants.GetAddressOf());
    Device->Draw(count, 0);
  }

  // Not owned: the device must outlive this object.
  ID3D10Device* Device;
  ComPtr<ID3D10RenderTargetView> Target;
  ComPtr<ID3D10BlendState> Blend;
  ComPtr<ID3D10InputLayout> Layout;
  ComPtr<ID3D10VertexShader> VertexShader;
  ComPtr<ID3D10PixelShader> PixelShader;
  ComPtr<ID3D10Buffer> VSConstants, PSConstants, Vertices;
  ComPtr<ID3D10ShaderResourceView> View;
  ComPtr<ID3D10Resource> Texture;
  ComPtr<ID3D10Query> Done;
};

class TBareOpenGL final : public IBareLoop {
 public:
  explicit TBareOpenGL(const TWork& drawImage) {
    glewInit();
    // The renderer unbinds its objects after each draw, so they are noted in the middle of one.
    const test::TStandIn note("glDrawArrays", [] {
      glGetIntegerv(GL_CURRENT_PROGRAM, &program);
      glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
      glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    });
    drawImage();
  }

  void DrawFrame(const std::vector<TDraw>& draws) override {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const TDraw& draw : draws) Draw(draw);
  }

  void WaitForGPU() override { glFinish(); }

 private:
  static void Draw(const TDraw& draw) {
    const auto count = static_cast<GLsizei>(draw.Vertices.size());
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the buffer's whole store, so draws may differ in size. The GLsizeiptr operand makes
    // the product pointer-sized rather than int.
    glBufferData(GL_ARRAY_BUFFER, count * GLsizeiptr{sizeof(TVertex)}, draw.Vertices.data(), GL_STREAM_DRAW);
    glUseProgram(program);
    // Uniforms go to the program in use, so glUseProgram must come before this.
    glUniformMatrix4fv(glGetUniformLocation(program, "u_Projection"), 1, GL_FALSE, kProjection.data());
    if (draw.Textured) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, texture);
      SetSampling(GL_CLAMP_TO_EDGE);
      glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    } else {
      glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glBindVertexArray(0);
  }

  // Static because the lambda that fills them captures nothing. All instances share them, so a
  // second loop overwrites the names that the first one noted.
  static inline GLint program, vertexArray, buffer, texture;
};

}  // namespace

// The casts are unchecked: the renderer must be a TRenderer. A null device selects OpenGL.
// `drawImage` runs during this call and is not kept.
std::unique_ptr<IBareLoop> MakeBareLoop(IRenderer& renderer, const TWork& drawImage) {
  auto* device = static_cast<ID3D10Device*>(static_cast<TRenderer&>(renderer).GetDevice());
  if (device) return std::make_unique<TBareDirect3D>(device, drawImage);
  return std::make_unique<TBareOpenGL>(drawImage);
}

}  // namespace vrl::bench
