/*
 * Makes the objects that a host asks for and hands each one this framework object. The new
 * pointers go straight to the caller and are not stored here.
 */
#include <utility>

#include "core/framework.h"
#include "draw/font_definition.h"
#include "draw/graphics2d.h"
#include "render/renderer.h"
#include "support/allocation.h"
#include "support/diagnostics.h"
#include "support/file_stream.h"
#include "support/list.h"
#include "support/queue.h"
#include "support/stack.h"

namespace vrl {

IFileStream* TVorel::newFileStream(std::string fileName, TFileMode mode) {
  VRL_TRACE(LogCalls);
  return TryNew<TFileStream>(this, std::move(fileName), mode);
}

IFontDefinition* TVorel::newFont(std::string fileName) {
  VRL_TRACE(LogCalls);
  return TryNew<TFontDefinition>(this, std::move(fileName), LogCalls);
}

IGraphics2D* TVorel::newGraphics2D() {
  VRL_TRACE(LogCalls);
  // A context needs the renderer's vertex batch, so without a renderer there is nothing to build
  // it on.
  if (!Renderer) return nullptr;
  // The cast is unchecked: whatever is stored in Renderer must be a TRenderer.
  return TryNew<TGraphics2D>(this, static_cast<TRenderer*>(Renderer)->GetVertexBatch());
}

IList* TVorel::newList() {
  VRL_TRACE(LogCalls);
  return TryNew<TList>(this);
}

IQueue* TVorel::newQueue() {
  VRL_TRACE(LogCalls);
  return TryNew<TQueue>(this);
}

IStack* TVorel::newStack() {
  VRL_TRACE(LogCalls);
  return TryNew<TStack>(this);
}

}  // namespace vrl
