#include "support/diagnostics.h"

#include <cstdio>

namespace vrl {

// Each line is one call, so that a decoder thread cannot cut into it, and is flushed, so that a crash cannot
// lose it.

void WriteCallLine(std::string_view signature) {
  const std::string_view head = signature.substr(0, signature.find('('));
  const std::string_view name = head.substr(head.rfind("vrl::"));
  std::printf("CALL: %.*s\n", static_cast<int>(name.size()), name.data());
  std::fflush(stdout);
}

void WriteErrorLine(long long code) {
  std::printf("ERROR: %lld\n", code);
  std::fflush(stdout);
}

void ReportError(Vorel& framework, bool log, TErrorCode code) {
  if (log) WriteErrorLine(code);
  framework.LastError = code;
}

}  // namespace vrl
