#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vrl/vertex.h"
#include "vrl/vorel.h"

namespace vrl::bench {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

using TWork = std::function<void()>;

/// Times the two sides in turn and prints the ratio of their medians. `tidy` runs untimed after each round.
void Compare(
    const std::string& name, double target, const TWork& ours, const TWork& theirs,
    const TWork& tidy = [] {});

/// Prints how much the heaps and the handle table grow over that many calls, after some to warm up.
void WatchGrowth(const std::string& name, int calls, int bytesAllowedEach, const TWork& work);

struct TDraw {
  std::vector<TVertex> Vertices;
  bool Textured;
};

/// The renderer's GPU calls, made directly and with the renderer's own GPU objects.
class IBareLoop {
 public:
  virtual ~IBareLoop() = default;

  virtual void DrawFrame(const std::vector<TDraw>& draws) = 0;
  virtual void WaitForGPU() = 0;
};

/// `drawImage` has the renderer draw an image, which shows what those objects are.
std::unique_ptr<IBareLoop> MakeBareLoop(IRenderer& renderer, const TWork& drawImage);

void MeasureFrames(Vorel& vorel, const std::string& backEnd);
void MeasureTessellation(Vorel& vorel);
void MeasureDecoding(Vorel& vorel, const std::string& png, const std::string& jpeg);
void MeasureLoadGrowth(Vorel& vorel, const std::string& backEnd);

}  // namespace vrl::bench
