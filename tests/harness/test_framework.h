// The platform-independent code on a platform that exists only in memory, so that it can run natively.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "core/framework.h"
#include "harness/keep.h"
#include "harness/observe.h"
#include "harness/picture.h"
#include "render/renderer.h"
#include "support/allocation.h"

namespace vrl::test {

class TTestThread final : public TThread {
 public:
  enum class TStart { kAtOnce, kWhenWaitedFor, kNever };

  explicit TTestThread(TStart start) : Start(start) {}

  void Release() override {}
  bool IsRunning() override { return false; }
  void Run(TThreadRoutine routine, void* argument) override {
    Started = Start != TStart::kNever;
    if (Start == TStart::kAtOnce) Thread = std::thread(routine, argument);
    if (Start == TStart::kWhenWaitedFor) Waiting = {routine, argument};
  }
  void WaitTillFinished() override {
    if (Thread.joinable()) Thread.join();
    if (const auto [routine, argument] = std::exchange(Waiting, {}); routine) routine(argument);
  }
  void Detach() override {}

 private:
  TStart Start;
  std::thread Thread;
  std::pair<TThreadRoutine, void*> Waiting{};
};

/// Its "texture" is a picture that a test can look at.
class TTestImage final : public TImageBuffer {
 public:
  TTestImage(Vorel* framework, uint32_t width, uint32_t height, bool isStatic, void* pixels, bool bgra,
             bool log) {
    Constructor(framework, nullptr, width, height, isStatic, false, static_cast<uint8_t*>(pixels), log);
    IsBGRA = bgra;
  }

  bool CreateBuffer() override {
    return CreateWith([this](const uint8_t* pixels) {
      Texture = TPicture::FromRows(Width, Height, [&](size_t y) { return pixels + y * RowSize(); });
      return true;
    });
  }
  bool DestroyBuffer() override {
    Texture = {};
    IsCreated = false;
    return true;
  }
  bool Lock() override { return false; }
  bool Unlock() override { return true; }

  TPicture Texture;
};

/// Keeps what it is asked to draw, on a display of 801 x 601, whose half sizes are 400 and 300.
class TTestRenderer final : public TRenderer {
 public:
  struct TDraw {
    TBlendMode BlendMode;
    IImageBuffer* Image;
    std::vector<TVertex> Vertices;
  };

  TTestRenderer(TVorel* framework, bool log) {
    Constructor(framework, nullptr, {0, 801, 601, 32, false, false}, log);
    FinishSetup();
  }

  void Clear(float, float, float) override {}
  void DrawToBuffer(IImageBuffer*) override {}
  void DrawToScreen() override {}
  void Present() override {}
  void Render(IImageBuffer* image) override {
    const std::span<const TVertex> vertices = TakeBatch();
    if (Recording) Draws.push_back({Batch.BlendMode, image, {vertices.begin(), vertices.end()}});
  }

  using TRenderer::PostMode;
  using TRenderer::PostParams;

  bool Recording = true;
  std::vector<TDraw> Draws;
};

class TTestFramework final : public TVorel {
 public:
  static TTestFramework& Make(bool log = false) { return *Keep(new TTestFramework(log)); }

  explicit TTestFramework(bool log) : TVorel("test", nullptr, log) {}

  TTestRenderer& Launch() {
    auto* renderer = new TTestRenderer(this, LogCalls);
    Renderer = renderer;
    return *renderer;
  }

  IImageBuffer* newImageBuffer(uint32_t width, uint32_t height, bool isStatic, bool, void* pixels) override {
    if (!Renderer) return nullptr;
    return Keep(TryNew<TTestImage>(this, width, height, isStatic, pixels, MakesBGRA, LogCalls));
  }
  IThread* newThread() override { return TryNew<TTestThread>(ThreadStart); }
  bool CaptureController(uint32_t) override { return false; }
  bool ReleaseController(uint32_t) override { return false; }
  void Run() override {}
  bool InitializeControllers() override { return true; }
  bool PrepareRenderer() override { return true; }
  bool pd_OnAppLaunch() override { return true; }
  void CheckTimer() override {}
  std::string TranslateFileName(std::string fileName) override { return fileName; }
  bool UpdateRenderWindow() override { return true; }

  TTestThread::TStart ThreadStart = TTestThread::TStart::kAtOnce;
  bool MakesBGRA = false;
};

}  // namespace vrl::test
