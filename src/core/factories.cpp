#include "core/framework.h"
#include "support/allocation.h"
#include "support/diagnostics.h"
#include "support/list.h"

namespace vrl {

IList* TVorel::newList() {
  VRL_TRACE(LogCalls);
  return TryNew<TList>(this);
}

// The classes behind these factories do not exist yet.
IFileStream* TVorel::newFileStream(std::string, TFileMode) { return nullptr; }
IQueue* TVorel::newQueue() { return nullptr; }
IStack* TVorel::newStack() { return nullptr; }
IFontDefinition* TVorel::newFont(std::string) { return nullptr; }
IGraphics2D* TVorel::newGraphics2D() { return nullptr; }
IImageBuffer* TVorel::LoadJPEG(std::string, bool, bool) { return nullptr; }
IImageBuffer* TVorel::LoadPNG(std::string, bool, bool) { return nullptr; }

}  // namespace vrl
