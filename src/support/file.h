#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/framework.h"

namespace vrl {

struct TFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

using TFile = std::unique_ptr<FILE, TFileCloser>;

/// Opens a file by the name that a host knows it by. NULL on failure.
inline TFile OpenFile(TVorel& framework, const std::string& fileName, const char* mode) {
  return TFile(std::fopen(framework.TranslateFileName(fileName).c_str(), mode));
}

}  // namespace vrl
