/*
 * Ties the Windows framework to its thread class and to the base class's setup and teardown.
 */
#include "core/win32/framework_win32.h"

#include <utility>

#include "core/win32/thread_win32.h"
#include "support/allocation.h"
#include "support/diagnostics.h"

namespace vrl {

TVorel_WIN32::TVorel_WIN32(std::string name, WNDPROC windowProc, bool logCalls) {
  VRL_TRACE(logCalls);
  // Called from this constructor, so any virtual call made inside reaches this class's overrides.
  Constructor(std::move(name), windowProc, logCalls);
}

TVorel_WIN32::~TVorel_WIN32() {
  VRL_TRACE(LogCalls);
  Destructor();
}

IThread* TVorel_WIN32::newThread() {
  VRL_TRACE(LogCalls);
  return TryNew<TThread_WIN32>(this, LogCalls);
}

std::string TVorel_WIN32::TranslateFileName(std::string fileName) {
  VRL_TRACE(LogCalls);
  return fileName;
}

}  // namespace vrl
