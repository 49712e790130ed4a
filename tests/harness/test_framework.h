#pragma once

#include <string>

#include "core/framework.h"
#include "harness/keep.h"
#include "harness/observe.h"

namespace vrl::test {

/// The real TVorel on a platform that has no window and no devices.
class TTestFramework final : public TVorel {
 public:
  static TTestFramework& Make(bool log = false) { return *Keep(new TTestFramework(log)); }

  explicit TTestFramework(bool log) : TVorel("test", nullptr, log) {}

  IImageBuffer* newImageBuffer(uint32_t, uint32_t, bool, bool, void*) override { return nullptr; }
  IThread* newThread() override { return nullptr; }
  bool CaptureController(uint32_t) override { return false; }
  bool ReleaseController(uint32_t) override { return false; }
  void Run() override {}
  bool InitializeControllers() override { return true; }
  bool PrepareRenderer() override { return true; }
  bool pd_OnAppLaunch() override { return true; }
  void CheckTimer() override {}
  std::string TranslateFileName(std::string fileName) override { return fileName; }
  bool UpdateRenderWindow() override { return true; }
};

}  // namespace vrl::test
