#include "render/renderer.h"

#include <utility>

#include "support/diagnostics.h"

namespace vrl {

TRenderer::~TRenderer() {
  VRL_TRACE(Log);
  Destructor();
}

void TRenderer::Constructor(TVorel* framework, TWindowHandle window, TDisplayMode display, bool log) {
  VRL_TRACE(log);
  Log = log;
  Framework = framework;
  Window = window;
  Display = display;
  SelectPostProcess(kPostNoFX);
  InitVertexBuffer();
}

void TRenderer::Destructor() const { VRL_TRACE(Log); }

void TRenderer::InitVertexBuffer() {
  VRL_TRACE(Log);
  Batch.Capacity = TVorel::VertexBatchCapacity;
  Batch.Vertices = std::make_unique<TVertex[]>(Batch.Capacity + 1);
}

bool TRenderer::FailSetup(TErrorCode code) {
  ReportError(*Framework, Log, code);
  SetupError = code;
  return false;
}

void TRenderer::FinishSetup() {
  // Every shader file that opened has reset LastError.
  if (SetupError != kErrorNone) Framework->LastError = SetupError;
  Framework->UpdateRenderWindow();
  Batch.HalfHeight = static_cast<float>(Display.Height >> 1);
  Batch.HalfWidth = static_cast<float>(Display.Width >> 1);
}

std::span<const TVertex> TRenderer::TakeBatch() {
  const std::span<const TVertex> vertices(Batch.Vertices.get(), std::exchange(Batch.Count, 0));
  if (vertices.empty() || (SetupError == kErrorNone && !IsTargetGone())) return vertices;
  ReportGraphicsError();
  return {};
}

bool TRenderer::AcceptTarget(IImageBuffer* image) {
  auto* buffer = static_cast<TImageBuffer*>(image);
  if (!buffer || !buffer->CanBeTarget()) {
    ReportGraphicsError();
    return false;
  }
  Target = buffer;
  TargetGeneration = buffer->GetGeneration();
  return true;
}

bool TRenderer::IsTargetGone() const {
  return Target && (!Target->CanBeTarget() || Target->GetGeneration() != TargetGeneration);
}

void TRenderer::ReportGraphicsError() { ReportError(*Framework, Log, kErrorGraphics); }

TRenderer::TMatrix TRenderer::MakeProjection(float width, float height) {
  return {2 / width, 0,          0, 0,  //
          0,         2 / height, 0, 0,  //
          0,         0,          1, 0,  //
          0,         0,          0, 1};
}

}  // namespace vrl
