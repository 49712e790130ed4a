/*
 * Declares the Windows framework, which joins the window, main loop, input, controllers and choice
 * of renderer in one object. They share the state inherited from the base, such as the window
 * handle and display settings. PrepareRenderer has to come before work that needs a window or
 * renderer.
 */
#pragma once

#include <memory>

#include "core/framework.h"

namespace vrl {

class TVorel_WIN32 final : public TVorel {
 public:
  TVorel_WIN32(std::string name, WNDPROC windowProc, bool logCalls);
  ~TVorel_WIN32();

  IImageBuffer* newImageBuffer(uint32_t width, uint32_t height, bool isStatic, bool formatFlag,
                               void* pixels) override;
  IThread* newThread() override;
  bool CaptureController(uint32_t id) override;
  bool ReleaseController(uint32_t id) override;
  [[noreturn]] void Run() override;
  bool SetupGraphicsRenderer(TRendererKind rendererKind, uint16_t width, uint16_t height, bool fullscreen,
                             bool vsync) override;

  bool InitializeControllers() override;
  bool PrepareRenderer() override;
  void RetrieveAdapterInfo() override;
  bool pd_OnAppLaunch() override;
  void CheckTimer() override;
  std::string TranslateFileName(std::string fileName) override;
  bool UpdateRenderWindow() override;

 private:
  HWND GetConsoleWindowHandle();
  void RegisterVorelClass();
  HRESULT CreateVorelWindow();
  void CreateRenderer();

  /// One turn of the main loop. False when it is the last.
  bool RunTurn();
  void InitializeTimer();

  TKeyCode DetermineKey(uint32_t virtualKey);
  void HandleAppMessages(MSG message);
  void HandleKeyboard(MSG message);
  void HandleMouse(MSG message);

  void HandleController();
  void PollController(TControllerInfo& controller);

  // A copy of Name, used as both the window's title and its class name.
  std::unique_ptr<char[]> WindowName;
  TRendererKind LaunchedKind = 0;  ///< The renderer's, whatever RendererKind is changed to later.
  uint64_t LastTick = 0;           ///< 0 until the first frame.
  // Performance counter ticks per second.
  uint32_t TimerFrequency = 0;
  // The shortest time between two frames, worked out again at each timer check after the first
  // frame; 0 means no pacing.
  uint32_t TicksPerFrame = 0;
  uint32_t ElapsedTicks = 0;
};

}  // namespace vrl
