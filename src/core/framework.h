/*
 * Joins the host's interface to the platform code. A platform class derives from TVorel, supplies
 * the pure operations, and feeds events in through ProcessMessage or Raise, which call the
 * handlers that the host has set. Both sides share the protected fields, and Constructor must have
 * filled them before the object is used.
 */
#pragma once

#include <array>
#include <string>

#include "core/records.h"
#include "vrl/vorel.h"

namespace vrl {

// ProcessMessage ignores a value that has no case there.
enum TMessageType : int32_t {
  kMessageLaunch = 0,
  kMessageLoop = 4,
  kMessageTouchStart = 5,
  kMessageTouchMove = 6,
  kMessageTouchEnd = 7,
};

// Which fields count depends on the message: launch and loop read none, touch start and end read
// X, Y and Id, and touch move reads X2 and Y2 as well.
struct TMessageParams {
  float X;
  float Y;
  int32_t Id;
  float X2;
  float Y2;
  uint32_t Reserved;
};

/// The part of the framework object that is the same on every platform.
class TVorel : public Vorel {
 public:
  /// An ellipse has one segment more for every 2^shift pixels of its horizontal half-axis.
  static constexpr int32_t EllipseSegmentShift = 1;
  static constexpr int32_t VertexBatchCapacity = 8192;

  // A copy would share the lists, and its Framework would still point at the original object.
  TVorel(const TVorel&) = delete;
  TVorel& operator=(const TVorel&) = delete;

  IImageBuffer* LoadJPEG(std::string fileName, bool isStatic, bool formatFlag) override;
  IImageBuffer* LoadPNG(std::string fileName, bool isStatic, bool formatFlag) override;
  IFileStream* newFileStream(std::string fileName, TFileMode mode) override;
  IFontDefinition* newFont(std::string fileName) override;
  IGraphics2D* newGraphics2D() override;
  IList* newList() override;
  IQueue* newQueue() override;
  IStack* newStack() override;
  IRenderer* GetRenderer() override;
  ITypeConverter* Convert() override;
  float Cosine(float degrees) override;
  bool GetControllerConnectionStatus(uint32_t id) override;
  uint32_t GetControllerCount() override;
  std::string GetControllerName(uint32_t id) override;
  float GetFrequency() override;
  uint8_t GetGraphicsAdapterCount() override;
  std::string GetGraphicsAdapterInfo(uint8_t adapter) override;
  TAdapterMode GetGraphicsAdapterMode(uint8_t adapter, uint16_t mode) override;
  uint16_t GetGraphicsAdapterModeCount(uint8_t adapter) override;
  TAdapterMode GetNativeMode() override;
  void SetFrequency(float framesPerSecond) override;
  void SetToNativeMode() override;
  bool SetupGraphicsRenderer(TRendererKind rendererKind, uint16_t width, uint16_t height, bool fullscreen,
                             bool vsync) override;
  float Sine(float degrees) override;
  void SetAppActivationHandler(TAppHandler handler) override;
  void SetAppDeactivationHandler(TAppHandler handler) override;
  void SetAppLaunchHandler(TAppHandler handler) override;
  void SetAppTerminateHandler(TAppHandler handler) override;
  void SetControllerButtonDownHandler(TControllerButtonHandler handler) override;
  void SetControllerButtonUpHandler(TControllerButtonHandler handler) override;
  void SetControllerMoveHandler(TControllerMoveHandler handler) override;
  void SetControllerPOVMoveHandler(TControllerPOVHandler handler) override;
  void SetKeyDownHandler(TKeyHandler handler) override;
  void SetKeyUpHandler(TKeyHandler handler) override;
  void SetLoopFunction(TLoopFunction function) override;
  void SetMouseDownHandler(TMouseButtonHandler handler) override;
  void SetMouseMoveHandler(TMouseMoveHandler handler) override;
  void SetMouseUpHandler(TMouseButtonHandler handler) override;
  void SetMouseWheelHandler(TMouseWheelHandler handler) override;
  void SetTouchEndHandler(TTouchHandler handler) override;
  void SetTouchMoveHandler(TTouchMoveHandler handler) override;
  void SetTouchStartHandler(TTouchHandler handler) override;

  // What each platform supplies.
  virtual bool InitializeControllers() = 0;
  virtual bool PrepareRenderer() = 0;
  /// Finds no adapters. It is not pure because a constructor of this class can reach it.
  virtual void RetrieveAdapterInfo() {}
  // Runs first when kMessageLaunch is processed, before InitializeControllers. ProcessMessage
  // ignores the result of both.
  virtual bool pd_OnAppLaunch() = 0;
  virtual void CheckTimer() = 0;
  virtual std::string TranslateFileName(std::string fileName) = 0;
  virtual bool UpdateRenderWindow() = 0;

  // Calls the handler directly, so it returns only after the host's code has finished.
  void ProcessMessage(TMessageType type, TMessageParams params);

 protected:
  /// For a platform that lists adapters. It runs Constructor itself, once its own overrides are in force.
  TVorel() = default;
  // Runs Constructor while the object is still only a TVorel, so the empty RetrieveAdapterInfo is
  // called even if a derived class overrides it. Adapters then stays empty and NativeDisplay gets
  // a size of 0 x 0.
  TVorel(std::string name, TWindowProc windowProc, bool logCalls);
  // Protected and not virtual, so the object cannot be deleted through a TVorel pointer.
  ~TVorel();

  // Call it once for each object. Before it runs, the lists are NULL and the cosine table holds
  // zeros; a second run would replace the lists with new ones.
  void Constructor(std::string name, TWindowProc windowProc, bool logCalls);
  void Destructor() const;

  TControllerInfo* FindController(uint32_t id);

  // The two packs are deduced separately, so the arguments may differ from the handler's parameter
  // types and are converted in the call.
  template <class... Params, class... Args>
  static void Raise(void (*handler)(Params...), Args... args) {
    // A handler that was never set, or was removed with NULL, is skipped here, so callers need no
    // check of their own.
    if (handler) handler(args...);
  }

  // Lets Constructor call the factories through the same interface as a host.
  Vorel* Framework = this;
  // One turn in 65536 equal steps, so 90 degrees is entry 16384. It takes 256 KiB inside the
  // object itself, which is too much for many stacks.
  std::array<float, 65536> CosineTable{};
  bool LogCalls = false;
  // While this is NULL, newGraphics2D returns NULL too.
  IRenderer* Renderer = nullptr;
  ITypeConverter* Converter = nullptr;
  std::string Name;
  TWindowHandle Window = nullptr;
  TWindowProc WindowProc = nullptr;
  float Frequency = 0;
  TRendererKind RendererKind = 0;
  // The host's request, as last given to SetupGraphicsRenderer.
  TDisplayMode Display{};
  IList* Controllers = nullptr;  ///< Of TControllerInfo.
  IList* Adapters = nullptr;     ///< Of TAdapterInfo.
  TDisplayMode NativeDisplay{};

  // The host's handlers, from here to TouchEndHandler. NULL means that none is set.
  TAppHandler AppLaunchHandler = nullptr;
  TAppHandler AppActivationHandler = nullptr;
  TAppHandler AppDeactivationHandler = nullptr;
  TAppHandler AppTerminateHandler = nullptr;
  TControllerButtonHandler ControllerButtonDownHandler = nullptr;
  TControllerButtonHandler ControllerButtonUpHandler = nullptr;
  TControllerMoveHandler ControllerMoveHandler = nullptr;
  TControllerPOVHandler ControllerPOVMoveHandler = nullptr;
  TLoopFunction LoopFunction = nullptr;
  TKeyHandler KeyDownHandler = nullptr;
  TKeyHandler KeyUpHandler = nullptr;
  TMouseButtonHandler MouseDownHandler = nullptr;
  TMouseMoveHandler MouseMoveHandler = nullptr;
  TMouseButtonHandler MouseUpHandler = nullptr;
  TMouseWheelHandler MouseWheelHandler = nullptr;
  TTouchHandler TouchStartHandler = nullptr;
  TTouchMoveHandler TouchMoveHandler = nullptr;
  TTouchHandler TouchEndHandler = nullptr;

 private:
  // Must run before the first Cosine or Sine.
  void InitCosinTable();
  // Takes table steps, not degrees, drops the fraction and wraps whole turns. Sine adds three
  // quarters of a turn: 90 degrees is 16384 + 49152 = 65536, which wraps to entry 0 and gives 1.
  // Negative steps wrap as well, because 2^32 is a multiple of 65536: -16384 becomes entry 49152.
  float CosineAt(float steps) const;

  /// NULL and kErrorElement if there is no such index.
  template <class Record>
  const Record* FindRecord(IList* list, uint32_t index);
};

}  // namespace vrl
