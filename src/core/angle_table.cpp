#include <cmath>

#include "core/framework.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr uint32_t kStepsPerTurn = 65536;
// Hosts see the table's values, so pi stays at eight decimals.
constexpr double kRadiansPerStep = 2 * 3.14159265 / kStepsPerTurn;
constexpr float kStepsPerDegree = kStepsPerTurn / 360.0f;
constexpr float kThreeQuarterTurn = 0.75f * kStepsPerTurn;

}  // namespace

void TVorel::InitCosinTable() {
  VRL_TRACE(LogCalls);
  for (uint32_t step = 0; step < kStepsPerTurn; ++step) {
    CosineTable[step] = static_cast<float>(std::cos(step * kRadiansPerStep));
  }
}

float TVorel::CosineAt(float steps) const {
  // Converting NaN, or a value beyond the int range, would be undefined.
  const int32_t whole = std::fabs(steps) < 0x1p31f ? static_cast<int32_t>(steps) : 0;
  return CosineTable[static_cast<uint32_t>(whole) % kStepsPerTurn];
}

float TVorel::Cosine(float degrees) {
  VRL_TRACE(LogCalls);
  return CosineAt(degrees * kStepsPerDegree);
}

float TVorel::Sine(float degrees) {
  VRL_TRACE(LogCalls);
  return CosineAt(degrees * kStepsPerDegree + kThreeQuarterTurn);
}

}  // namespace vrl
