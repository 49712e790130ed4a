// The order of each mode's arguments is the shaders' interface; shaders/README.md lists it.
#include <algorithm>

#include "render/renderer.h"
#include "support/diagnostics.h"

namespace vrl {

void TRenderer::SetSizeParams(uint32_t width, uint32_t height) {
  PostParams[0] = static_cast<float>(width);
  PostParams[1] = static_cast<float>(height);
}

void TRenderer::SelectPostProcess(TPostProcessMode mode, std::initializer_list<float> arguments) {
  PostMode = mode;
  PostParams = {};
  SetSizeParams(Display.Width, Display.Height);
  std::ranges::copy(arguments, PostParams.begin() + 2);
}

void TRenderer::SetPostProcess_NoFX() {
  VRL_TRACE(Log);
  SelectPostProcess(kPostNoFX);
}

void TRenderer::SetPostProcess_FXAA(float reach, float strength) {
  VRL_TRACE(Log);
  SelectPostProcess(kPostFXAA, {strength, reach});
}

void TRenderer::SetPostProcess_BW(float amount) {
  VRL_TRACE(Log);
  SelectPostProcess(kPostBW, {std::clamp(amount, 0.0f, 1.0f)});
}

void TRenderer::SetPostProcess_EXP(float x, float y, float radius, float strength) {
  VRL_TRACE(Log);
  SelectPostProcess(kPostEXP, {x, y, std::max(radius, 0.0f), std::max(strength, 0.0f)});
}

void TRenderer::SetPostProcess_IMP(float x, float y, float radius, float strength) {
  VRL_TRACE(Log);
  SelectPostProcess(kPostIMP, {x, y, std::max(radius, 0.0f), std::max(strength, 0.0f)});
}

void TRenderer::SetPostProcess_Distort() { VRL_TRACE(Log); }

void TRenderer::SetPostProcess_FOVMASK(float x, float y, float distance, float angle1, float angle2, float r,
                                       float g, float b, float a) {
  const auto [from, to] = std::minmax(angle1, angle2);
  SelectPostProcess(kPostFOVMASK, {x, y, distance, from, to, 0, r, g, b, a});
}

void TRenderer::SetPostProcess_SATURATE() { SelectPostProcess(kPostSATURATE); }

}  // namespace vrl
