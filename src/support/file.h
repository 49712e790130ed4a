#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework.h"

namespace vrl {

struct TFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

using TFile = std::unique_ptr<FILE, TFileCloser>;

/// Opens a file by the name that a host knows it by, after flushing what streams have written. NULL on
/// failure.
inline TFile OpenFile(TVorel& framework, const std::string& fileName, const char* mode) {
  // Only the C runtime knows which streams the host has closed, so all are flushed. That can wait on another
  // thread's blocked stream, which a host that only reads is spared.
  static std::atomic<bool> anyOpenedForWriting = false;
  if (anyOpenedForWriting) std::fflush(nullptr);
  TFile file(std::fopen(framework.TranslateFileName(fileName).c_str(), mode));
  if (file && std::string_view(mode) != "rb") anyOpenedForWriting = true;
  return file;
}

}  // namespace vrl
