#include <utility>

#include "core/win32/framework_win32.h"
#include "support/allocation.h"

namespace {

// Nothing reads this; it is where a debugger finds the framework.
[[gnu::used]] vrl::Vorel* latestFramework = nullptr;

}  // namespace

extern "C" vrl::Vorel* CreateVorel(std::string name, WNDPROC windowProc, bool logCalls) {
  vrl::Vorel* framework = vrl::TryNew<vrl::TVorel_WIN32>(std::move(name), windowProc, logCalls);
  latestFramework = framework;
  return framework;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, LPVOID /*reserved*/) { return TRUE; }
