// Replaces platform calls, for the devices and failures that a test machine cannot provide.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/slot.h"

namespace vrl::test {

/// The framework's DLL in a host; the test program itself where the framework is linked in.
HMODULE FrameworkModule();

std::vector<std::string> ImportedLibraries(HMODULE module);
std::vector<std::string> ExportedNames(HMODULE module);

/// Replaces a function for as long as it lives.
class TStandIn {
 public:
  /// A function that the framework imports, by name. The replacement is a function or a plain lambda.
  template <class Function>
  TStandIn(const char* import, Function replacement) : TStandIn(FindImport(import), Address(+replacement)) {}

  /// A method of a COM object, and of every object of its class.
  template <class Interface, class Method, class Function>
  TStandIn(Interface* object, Method Interface::*method, Function replacement)
      : TStandIn(*reinterpret_cast<void***>(object) + SlotOf(method), Address(+replacement)) {}

  TStandIn(const TStandIn&) = delete;
  TStandIn& operator=(const TStandIn&) = delete;
  ~TStandIn();

 private:
  TStandIn(void** slot, void* replacement);

  static void** FindImport(const char* name);

  template <class Function>
  static void* Address(Function* function) {
    return reinterpret_cast<void*>(function);
  }

  void** Slot;
  void* Original;
};

/// The system's own function, for a stand-in to pass a call on to.
template <class Function>
Function* SystemFunction(const char* library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryA(library), name)));
}

}  // namespace vrl::test
