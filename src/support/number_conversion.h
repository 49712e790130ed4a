#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace vrl {

/// Integer targets truncate and clamp, and take NaN as their lowest value. The others just cast.
template <class Target, class Source>
Target ConvertNumber(Source value) {
  if constexpr (std::is_floating_point_v<Target> || std::is_same_v<Target, bool>) {
    return static_cast<Target>(value);
  } else {
    // A double holds every value of every integer target exactly.
    const auto wide = static_cast<double>(value);
    using TLimits = std::numeric_limits<Target>;
    if (std::isnan(wide)) return TLimits::min();
    return static_cast<Target>(std::clamp<double>(wide, TLimits::min(), TLimits::max()));
  }
}

/// Reads a number as atof and atoi do, except that an integer too large for the target is clamped.
template <class Target>
Target ParseNumber(const char* text) {
  if constexpr (std::is_floating_point_v<Target>) {
    return ConvertNumber<Target>(std::strtod(text, nullptr));
  } else {
    return ConvertNumber<Target>(std::strtoll(text, nullptr, 10));
  }
}

}  // namespace vrl
