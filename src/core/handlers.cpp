/*
 * Stores the host's handlers and turns platform messages into calls to them. ProcessMessage raises
 * the launch, loop and touch handlers; the activation, controller, key and mouse handlers are only
 * stored here. Each setter overwrites the previous pointer without a lock, and the next raise uses
 * the new one.
 */
#include "core/framework.h"
#include "support/diagnostics.h"

namespace vrl {

void TVorel::ProcessMessage(TMessageType type, TMessageParams params) {
  VRL_TRACE(LogCalls);
  switch (type) {
    case kMessageLaunch:
      // The platform's launch step and the controller search come before the handler, so that the
      // host can already query their results in it. Neither result is tested, so the handler runs
      // after a failure too.
      pd_OnAppLaunch();
      InitializeControllers();
      Raise(AppLaunchHandler);
      break;
    case kMessageLoop:
      // Calls the function once for each message and does no pacing of its own.
      Raise(LoopFunction);
      break;
    case kMessageTouchStart:
      Raise(TouchStartHandler, params.X, params.Y, params.Id);
      break;
    case kMessageTouchMove:
      // The id goes last, although the struct keeps it between the two pairs of coordinates.
      Raise(TouchMoveHandler, params.X, params.Y, params.X2, params.Y2, params.Id);
      break;
    case kMessageTouchEnd:
      Raise(TouchEndHandler, params.X, params.Y, params.Id);
      break;
  }
}

void TVorel::SetAppActivationHandler(TAppHandler handler) {
  VRL_TRACE(LogCalls);
  AppActivationHandler = handler;
}

void TVorel::SetAppDeactivationHandler(TAppHandler handler) {
  VRL_TRACE(LogCalls);
  AppDeactivationHandler = handler;
}

// Set it before kMessageLaunch is processed; a handler set afterwards is not called for that
// launch.
void TVorel::SetAppLaunchHandler(TAppHandler handler) {
  VRL_TRACE(LogCalls);
  AppLaunchHandler = handler;
}

void TVorel::SetAppTerminateHandler(TAppHandler handler) {
  VRL_TRACE(LogCalls);
  AppTerminateHandler = handler;
}

void TVorel::SetControllerButtonDownHandler(TControllerButtonHandler handler) {
  VRL_TRACE(LogCalls);
  ControllerButtonDownHandler = handler;
}

void TVorel::SetControllerButtonUpHandler(TControllerButtonHandler handler) {
  VRL_TRACE(LogCalls);
  ControllerButtonUpHandler = handler;
}

void TVorel::SetControllerMoveHandler(TControllerMoveHandler handler) {
  VRL_TRACE(LogCalls);
  ControllerMoveHandler = handler;
}

void TVorel::SetControllerPOVMoveHandler(TControllerPOVHandler handler) {
  VRL_TRACE(LogCalls);
  ControllerPOVMoveHandler = handler;
}

void TVorel::SetKeyDownHandler(TKeyHandler handler) {
  VRL_TRACE(LogCalls);
  KeyDownHandler = handler;
}

void TVorel::SetKeyUpHandler(TKeyHandler handler) {
  VRL_TRACE(LogCalls);
  KeyUpHandler = handler;
}

// The loop function may replace itself while it runs: Raise works on its own copy of the pointer,
// so the new function starts with the next kMessageLoop.
void TVorel::SetLoopFunction(TLoopFunction function) {
  VRL_TRACE(LogCalls);
  LoopFunction = function;
}

void TVorel::SetMouseDownHandler(TMouseButtonHandler handler) {
  VRL_TRACE(LogCalls);
  MouseDownHandler = handler;
}

void TVorel::SetMouseMoveHandler(TMouseMoveHandler handler) {
  VRL_TRACE(LogCalls);
  MouseMoveHandler = handler;
}

void TVorel::SetMouseUpHandler(TMouseButtonHandler handler) {
  VRL_TRACE(LogCalls);
  MouseUpHandler = handler;
}

void TVorel::SetMouseWheelHandler(TMouseWheelHandler handler) {
  VRL_TRACE(LogCalls);
  MouseWheelHandler = handler;
}

void TVorel::SetTouchEndHandler(TTouchHandler handler) {
  VRL_TRACE(LogCalls);
  TouchEndHandler = handler;
}

void TVorel::SetTouchMoveHandler(TTouchMoveHandler handler) {
  VRL_TRACE(LogCalls);
  TouchMoveHandler = handler;
}

void TVorel::SetTouchStartHandler(TTouchHandler handler) {
  VRL_TRACE(LogCalls);
  TouchStartHandler = handler;
}

}  // namespace vrl
