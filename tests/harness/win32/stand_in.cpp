#include "harness/win32/stand_in.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace vrl::test {
namespace {

template <class T>
T* At(HMODULE module, ULONGLONG offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

template <class T>
T* Directory(HMODULE module, int entry) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  return At<T>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

const IMAGE_IMPORT_DESCRIPTOR* Imports(HMODULE module) {
  return Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
}

void* Overwrite(void** slot, void* value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  void* before = std::exchange(*slot, value);
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  return before;
}

}  // namespace

HMODULE FrameworkModule() {
  HMODULE dll = GetModuleHandleA("libVorel_WIN32_d.dll");
  return dll ? dll : GetModuleHandleA(nullptr);
}

std::vector<std::string> ImportedLibraries(HMODULE module) {
  std::vector<std::string> names;
  for (const auto* library = Imports(module); library->Name; ++library) {
    names.emplace_back(CharLowerA(std::string(At<char>(module, library->Name)).data()));
  }
  return names;
}

std::vector<std::string> ExportedNames(HMODULE module) {
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  std::vector<std::string> names;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    names.emplace_back(At<char>(module, At<DWORD>(module, exports->AddressOfNames)[i]));
  }
  return names;
}

TStandIn::TStandIn(void** slot, void* replacement) : Slot(slot), Original(Overwrite(slot, replacement)) {}

TStandIn::~TStandIn() { Overwrite(Slot, Original); }

void** TStandIn::FindImport(const char* name) {
  HMODULE module = FrameworkModule();
  for (const auto* library = Imports(module); library->Name; ++library) {
    const auto* names = At<IMAGE_THUNK_DATA>(module, library->OriginalFirstThunk);
    for (size_t i = 0; names[i].u1.AddressOfData; ++i) {
      if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal)) continue;
      const char* imported =
          At<char>(module, names[i].u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name));
      if (std::strcmp(imported, name) == 0) return At<void*>(module, library->FirstThunk) + i;
    }
  }
  throw std::invalid_argument(std::string("the framework does not import ") + name);
}

}  // namespace vrl::test
