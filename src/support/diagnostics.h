#pragma once

#include <string_view>

#include "vrl/vorel.h"

/// Writes the "CALL: " line of the enclosing member function, if enabled.
#define VRL_TRACE(enabled) ((enabled) ? ::vrl::WriteCallLine(__PRETTY_FUNCTION__) : void())

namespace vrl {

[[gnu::cold]] void WriteCallLine(std::string_view signature);
[[gnu::cold]] void WriteErrorLine(long long code);

/// Records a failure and, when logging, writes its "ERROR: " line.
void ReportError(Vorel& framework, bool log, TErrorCode code);

}  // namespace vrl
