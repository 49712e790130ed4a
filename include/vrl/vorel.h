// The one header that a host needs. Start at CreateVorel, at the end.
//
// A host calls the operations of every interface by their position, so their order never changes.
#pragma once

#include <cstdint>
#include <string>

#include "vrl/display.h"
#include "vrl/error_code.h"
#include "vrl/file_stream.h"
#include "vrl/font_definition.h"
#include "vrl/graphics2d.h"
#include "vrl/handlers.h"
#include "vrl/image_buffer.h"
#include "vrl/list.h"
#include "vrl/platform.h"
#include "vrl/queue.h"
#include "vrl/renderer.h"
#include "vrl/stack.h"
#include "vrl/thread.h"
#include "vrl/type_converter.h"

namespace vrl {

/// The framework: window, frame loop, input, and the factories for everything else.
///
/// It and all that its factories return live until the process ends and cannot be deleted, so make objects
/// once and not in every frame. A factory returns NULL when memory runs out. No operation throws, and none
/// takes a lock: call them on the thread that calls Run.
class Vorel {
 public:
  /// The latest failure of the framework or of any object made by it. Success does not clear it, except that
  /// opening a file stream, a font or the shaders at launch sets it to kErrorNone. A host may reset it.
  TErrorCode LastError = kErrorNone;

  /// Reads the file's header and returns an image that is decoded on a thread of its own; see
  /// IImageBuffer::GetReady. The flags are those of newImageBuffer. A progressive JPEG is read to its end
  /// before this returns. The decoding library prints its complaints to standard error.
  ///
  /// Returns NULL with kErrorFile if the file is missing, no JPEG, or not convertible to RGB; kErrorMemory if
  /// there is no memory or thread for it; kErrorCreation if there is no renderer.
  virtual IImageBuffer* LoadJPEG(std::string fileName, bool isStatic, bool formatFlag) = 0;

  /// As LoadJPEG, for a PNG of any colour type and depth. A file without the signature gives kErrorNotPNG,
  /// and one with a side above 1,000,000 pixels kErrorMemory.
  virtual IImageBuffer* LoadPNG(std::string fileName, bool isStatic, bool formatFlag) = 0;

  /// Returns a stream whether or not the file opens, and sets LastError to kErrorNone or kErrorFile.
  ///
  /// Streams stay open, and the C runtime has room for about 500 files, after which fonts and images fail to
  /// open too; IFileStream::GetHandle says how to close one. Once a stream has been opened for writing, every
  /// open flushes all the C streams of the process first, and so can wait for one that another thread is
  /// using.
  virtual IFileStream* newFileStream(std::string fileName, TFileMode mode) = 0;

  /// Reads a vector font. Returns a font even if the file is missing or damaged, which records kErrorFile.
  virtual IFontDefinition* newFont(std::string fileName) = 0;

  /// A new drawing context; NULL while there is no renderer.
  virtual IGraphics2D* newGraphics2D() = 0;

  /// A texture, which can also be a render target unless it is static. formatFlag selects nothing.
  ///
  /// Without pixels it is transparent black. Otherwise pixels is a `new uint8_t[width * height * 4]` of
  /// R, G, B, A, top row first; the buffer takes it over and is ready at once, and GetReady uploads it.
  ///
  /// Returns NULL, and leaves the pixels to the caller, while there is no renderer, after the renderer kind
  /// was changed to another back end, or with kErrorMemory if the pixels would take 4 GiB or more. A size
  /// that the device refuses gives a buffer without a texture, and kErrorGraphics.
  virtual IImageBuffer* newImageBuffer(uint32_t width, uint32_t height, bool isStatic, bool formatFlag,
                                       void* pixels) = 0;

  virtual IList* newList() = 0;
  virtual IQueue* newQueue() = 0;
  virtual IStack* newStack() = 0;
  virtual IThread* newThread() = 0;

  /// NULL before the launch, and if the renderer kind names no renderer.
  virtual IRenderer* GetRenderer() = 0;

  virtual ITypeConverter* Convert() = 0;

  /// Starts raising the controller handlers for this controller, from the launch handler on. False if there
  /// is no such slot, or if Windows refuses the capture; a connected controller is polled all the same.
  virtual bool CaptureController(uint32_t id) = 0;

  /// From a table of 65536 steps to the turn, without interpolation. NaN and angles beyond about 11.8 million
  /// degrees give 1.
  virtual float Cosine(float degrees) = 0;

  /// Whether the slot had a device at launch. Later plugging and unplugging is not seen.
  virtual bool GetControllerConnectionStatus(uint32_t id) = 0;

  /// The number of controller slots, with or without a device; ids count from 0. It is 0 before the launch.
  virtual uint32_t GetControllerCount() = 0;

  /// Empty if the slot has no device.
  virtual std::string GetControllerName(uint32_t id) = 0;

  /// What SetFrequency was given; 0 before that.
  virtual float GetFrequency() = 0;

  /// The adapters and their modes are those found by CreateVorel.
  virtual uint8_t GetGraphicsAdapterCount() = 0;

  /// The adapter's name, keeping only the low byte of each character. A bad index here or in the next two
  /// operations gives an empty text or zeros, and kErrorElement.
  virtual std::string GetGraphicsAdapterInfo(uint8_t adapter) = 0;

  /// A mode of the adapter's first output. A size appears once for each of its refresh rates and scalings.
  virtual TAdapterMode GetGraphicsAdapterMode(uint8_t adapter, uint16_t mode) = 0;
  virtual uint16_t GetGraphicsAdapterModeCount(uint8_t adapter) = 0;

  /// The mode with the most pixels on any adapter; zeros if there are no modes.
  virtual TAdapterMode GetNativeMode() = 0;

  /// Stops polling the controller. False only if Windows refuses; an unknown id gives true.
  virtual bool ReleaseController(uint32_t id) = 0;

  /// Opens the window, makes the renderer, finds the controllers, calls the launch handler, and then loops.
  /// The shader files are read from the current directory. Unless calls are logged, the console is hidden.
  ///
  /// It never returns. The process exits with 0 when WM_CLOSE, WM_QUIT or SC_CLOSE is posted or the window is
  /// destroyed, and with -1000 if the clock fails. The loop never sleeps, so it keeps one core busy.
  ///
  /// It takes only its own window's messages: those posted to another window or to the thread, WM_QUIT by
  /// PostThreadMessage among them, are never served. PostQuitMessage takes effect only once the queue is
  /// otherwise empty, so quit by posting WM_CLOSE to the window.
  virtual void Run() = 0;

  /// The most frames per second; late frames are not made up for. Until it is set to more than 0, frames
  /// follow one another without a pause.
  virtual void SetFrequency(float framesPerSecond) = 0;

  /// Notes the native mode internally. It changes neither the window nor the renderer.
  virtual void SetToNativeMode() = 0;

  /// Chooses the renderer and the client size. Call it before Run, where it takes effect although it returns
  /// *false* and records kErrorWindow, there being no window to arrange yet. Later calls restyle and resize
  /// the window only: the renderer keeps its kind and size.
  virtual bool SetupGraphicsRenderer(TRendererKind rendererKind, uint16_t width, uint16_t height,
                                     bool fullscreen, bool vsync) = 0;

  /// See Cosine.
  virtual float Sine(float degrees) = 0;

  /// A handler may be set at any time; NULL removes it.
  ///
  /// Only messages that pass through the window's queue raise handlers, and the window procedure gets them
  /// afterwards. Windows itself sends WM_ACTIVATEAPP, and the close button's WM_CLOSE, straight to the window
  /// procedure, so the activation, deactivation and terminate handlers run only if those are *posted*.
  virtual void SetAppActivationHandler(TAppHandler handler) = 0;
  virtual void SetAppDeactivationHandler(TAppHandler handler) = 0;

  /// Called once, before the first frame, whether or not the launch succeeded: LastError tells.
  virtual void SetAppLaunchHandler(TAppHandler handler) = 0;

  /// Called for a posted WM_CLOSE, just before the process exits, and for no other way of ending.
  virtual void SetAppTerminateHandler(TAppHandler handler) = 0;

  virtual void SetControllerButtonDownHandler(TControllerButtonHandler handler) = 0;
  virtual void SetControllerButtonUpHandler(TControllerButtonHandler handler) = 0;
  virtual void SetControllerMoveHandler(TControllerMoveHandler handler) = 0;
  virtual void SetControllerPOVMoveHandler(TControllerPOVHandler handler) = 0;
  virtual void SetKeyDownHandler(TKeyHandler handler) = 0;
  virtual void SetKeyUpHandler(TKeyHandler handler) = 0;

  /// Called once for each frame, when no message is waiting. It draws the frame and presents it.
  virtual void SetLoopFunction(TLoopFunction function) = 0;

  virtual void SetMouseDownHandler(TMouseButtonHandler handler) = 0;
  virtual void SetMouseMoveHandler(TMouseMoveHandler handler) = 0;
  virtual void SetMouseUpHandler(TMouseButtonHandler handler) = 0;
  virtual void SetMouseWheelHandler(TMouseWheelHandler handler) = 0;

  /// The touch handlers are stored, but nothing raises them on Windows.
  virtual void SetTouchEndHandler(TTouchHandler handler) = 0;
  virtual void SetTouchMoveHandler(TTouchMoveHandler handler) = 0;
  virtual void SetTouchStartHandler(TTouchHandler handler) = 0;

 protected:
  ~Vorel() = default;
};

}  // namespace vrl

/// Makes a framework object; NULL if memory runs out.
///
/// `name` is the window's title and class name. `windowProc` is its ANSI window procedure; DefWindowProcA
/// will do. With `logCalls`, operations write "CALL: <name>" and failures "ERROR: <code>" to standard output,
/// several lines for every turn of the loop.
extern "C" vrl::Vorel* CreateVorel(std::string name, vrl::TWindowProc windowProc, bool logCalls);
