/*
 * Builds the state that all platforms share and keeps the settings that the host reads and writes.
 */
#include "core/framework.h"

#include <utility>

#include "support/allocation.h"
#include "support/diagnostics.h"
#include "support/type_converter.h"

namespace vrl {

// Traces by the parameter, because the member LogCalls is still false here.
TVorel::TVorel(std::string name, TWindowProc windowProc, bool logCalls) {
  VRL_TRACE(logCalls);
  Constructor(std::move(name), windowProc, logCalls);
}

TVorel::~TVorel() {
  VRL_TRACE(LogCalls);
  Destructor();
}

// The order matters: LogCalls comes first because the later steps trace by it, Adapters must exist
// before RetrieveAdapterInfo can fill it, and SetToNativeMode searches the modes found there.
void TVorel::Constructor(std::string name, TWindowProc windowProc, bool logCalls) {
  VRL_TRACE(logCalls);
  LogCalls = logCalls;
  Name = std::move(name);
  WindowProc = windowProc;
  Adapters = Framework->newList();
  InitCosinTable();
  RetrieveAdapterInfo();
  SetToNativeMode();
  Controllers = Framework->newList();
  Converter = TryNew<TTypeConverter>(this);
}

void TVorel::Destructor() const { VRL_TRACE(LogCalls); }

IRenderer* TVorel::GetRenderer() {
  VRL_TRACE(LogCalls);
  return Renderer;
}

ITypeConverter* TVorel::Convert() {
  VRL_TRACE(LogCalls);
  return Converter;
}

float TVorel::GetFrequency() {
  VRL_TRACE(LogCalls);
  return Frequency;
}

void TVorel::SetFrequency(float framesPerSecond) {
  VRL_TRACE(LogCalls);
  Frequency = framesPerSecond;
}

bool TVorel::SetupGraphicsRenderer(TRendererKind rendererKind, uint16_t width, uint16_t height,
                                   bool fullscreen, bool vsync) {
  VRL_TRACE(LogCalls);
  RendererKind = rendererKind;
  // Keeps the adapter index and replaces the rest. This only stores the request; it touches
  // neither window nor renderer.
  Display = {Display.Adapter, width, height, kBitsPerPixel, fullscreen, vsync};
  return true;
}

}  // namespace vrl
