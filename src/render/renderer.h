#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "core/framework.h"
#include "render/image_buffer.h"
#include "render/vertex_batch.h"

namespace vrl {

enum TPostProcessMode : int32_t {
  kPostNoFX = 0,
  kPostFXAA = 1,
  kPostBW = 2,
  kPostEXP = 3,
  kPostIMP = 4,
  kPostDistort = 5,  ///< Never selected.
  kPostFOVMASK = 6,
  kPostSATURATE = 7,
};

inline constexpr size_t kPostProcessModeCount = 8;

/// What the back ends share: the batch, the target, the post-processing state, and when not to draw.
class TRenderer : public IRenderer {
 public:
  TRenderer(const TRenderer&) = delete;
  TRenderer& operator=(const TRenderer&) = delete;

  void SetPostProcess_NoFX() override;
  void SetPostProcess_FXAA(float reach, float strength) override;
  void SetPostProcess_BW(float amount) override;
  void SetPostProcess_EXP(float x, float y, float radius, float strength) override;
  void SetPostProcess_IMP(float x, float y, float radius, float strength) override;
  void SetPostProcess_Distort() override;
  void SetPostProcess_FOVMASK(float x, float y, float distance, float angle1, float angle2, float r, float g,
                              float b, float a) override;
  void SetPostProcess_SATURATE() override;

  void* GetDevice() const { return Device; }
  TVertexBatch* GetVertexBatch() { return &Batch; }

 protected:
  using TMatrix = std::array<float, 16>;
  using TPostParams = std::array<float, 16>;

  TRenderer() = default;
  ~TRenderer();

  /// Throws std::bad_alloc if there is no memory for the batch.
  void Constructor(TVorel* framework, TWindowHandle window, TDisplayMode display, bool log);
  void Destructor() const;

  /// Reports a failed set-up step, after which nothing is ever drawn. Returns false for the step to return.
  bool FailSetup(TErrorCode code);
  void FinishSetup();

  /// Empties the batch and returns the vertices to draw: none, with an error, if they cannot be drawn.
  std::span<const TVertex> TakeBatch();

  /// Makes the image the Target; false, with an error, if it cannot be one.
  bool AcceptTarget(IImageBuffer* image);

  /// Whether the Target has been released since it was chosen, which leaves nothing to draw into.
  bool IsTargetGone() const;

  void SetSizeParams(uint32_t width, uint32_t height);
  void ReportGraphicsError();

  /// Maps batch space onto a target. A negative height turns the picture over.
  static TMatrix MakeProjection(float width, float height);

  bool Log = false;
  void* Device = nullptr;
  TVorel* Framework = nullptr;
  TDisplayMode Display{};
  TWindowHandle Window = nullptr;
  TVertexBatch Batch;
  TImageBuffer* Target = nullptr;  ///< NULL for the window.
  TPostProcessMode PostMode = kPostNoFX;
  TPostParams PostParams{};  ///< The width and height of what is drawn, then the mode's arguments.
  TErrorCode SetupError = kErrorNone;

 private:
  void InitVertexBuffer();
  void SelectPostProcess(TPostProcessMode mode, std::initializer_list<float> arguments = {});

  uint32_t TargetGeneration = 0;
};

}  // namespace vrl
