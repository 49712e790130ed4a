#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "support/c_strings.h"
#include "support/type_converter.h"

namespace vrl {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string IntegerText(int64_t value) {
  std::string text;
  int64_t magnitude = std::abs(value);
  do {
    text += kDigits[magnitude % 10];
    magnitude /= 10;
  } while (magnitude > 0);
  if (value < 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

/// The nearest double, which MinGW's pow often misses; infinity if there is none.
double PowerOfTen(int exponent) {
  const std::string text = "1e" + IntegerText(exponent);
  double power = std::numeric_limits<double>::infinity();
  std::from_chars(text.data(), text.data() + text.size(), power);
  return power;
}

template <class Real>
std::string ExactDigits(Real wholeNumber) {
  std::array<char, std::numeric_limits<Real>::max_exponent10 + 1> digits{};
  char* const first = digits.data();
  return {first, std::to_chars(first, first + digits.size(), wholeNumber, std::chars_format::fixed).ptr};
}

// Hosts see the rounding of every step here, so the arithmetic has to stay as it is, in Real's precision.
template <class Real>
std::string MagnitudeText(Real value) {
  if (std::isinf(value)) return "inf";
  int wholeDigits = 0;
  for (Real whole = std::floor(value); whole >= 1; whole /= 10) ++wholeDigits;
  const auto scale = static_cast<Real>(PowerOfTen(wholeDigits));
  Real rest = value / scale;
  // The method fails only for large whole numbers, whose scale overflows or rounds down to the value.
  if (std::isinf(scale) || rest >= 1) return ExactDigits(value);

  std::string text = wholeDigits == 0 ? "0" : "";
  do {
    if (wholeDigits-- == 0) text += '.';
    rest *= 10;
    const Real digit = std::floor(rest);
    text += kDigits[static_cast<size_t>(digit)];
    rest -= digit;
  } while (rest > 0 || wholeDigits > 0);
  return text;
}

template <class Real>
std::string RealText(Real value) {
  if (std::isnan(value)) return "nan";
  return std::string(value < 0 ? "-" : "").append(MagnitudeText(std::fabs(value)));
}

template <class Number>
char* NewText(Vorel& owner, std::string (*format)(Number), std::type_identity_t<Number> value) {
  char* text = GuardAllocation(owner, [&] { return CopyCString(format(value).c_str()); });
  if (!text) owner.LastError = kErrorMemory;
  return text;
}

}  // namespace

char* TTypeConverter::FormatUInt(uint32_t value) { return NewText(*Owner, IntegerText, value); }

char* TTypeConverter::FormatInt(int32_t value) { return NewText(*Owner, IntegerText, value); }

char* TTypeConverter::FormatFloat(float value) { return NewText(*Owner, RealText<float>, value); }

char* TTypeConverter::FormatDouble(double value) { return NewText(*Owner, RealText<double>, value); }

}  // namespace vrl
