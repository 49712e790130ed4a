// Reading what the framework reports: log lines and LastError.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vrl/vorel.h"

namespace vrl::test {

using TLines = std::vector<std::string>;

inline TLines SplitLines(std::string text) {
  std::erase(text, '\r');
  TLines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// The lines that the action writes to standard output.
template <class Action>
TLines LogOf(Action action) {
  testing::internal::CaptureStdout();
  action();
  return SplitLines(testing::internal::GetCapturedStdout());
}

/// The log for these names: "TVorel::Sine" stands for "CALL: vrl::TVorel::Sine"; error lines stay as given.
inline TLines Calls(TLines names) {
  for (std::string& name : names) {
    if (!name.starts_with("ERROR: ")) name.insert(0, "CALL: vrl::");
  }
  return names;
}

/// LastError, which is then cleared.
inline TErrorCode TakeError(Vorel& framework) { return std::exchange(framework.LastError, 0); }

}  // namespace vrl::test
