#include <bit>
#include <cmath>
#include <random>

#include "harness/test_framework.h"

namespace vrl::test {
namespace {

class Formatting : public testing::Test {
 protected:
  /// The text must be plain digits that read back as the value, give or take the method's rounding.
  template <class Real>
  void ExpectReadsBack(Real value) {
    if (!std::isfinite(value)) return;
    const std::string text = convert.ToString(value);
    ASSERT_EQ(text.find_first_not_of("0123456789.", value < 0 ? 1 : 0), text.npos) << text;
    const long double error = std::fabs(std::strtold(text.c_str(), nullptr) - value);
    // A tiny value is rounded once for each of its leading zeros.
    const long double steps = value == 0 ? 0 : 4 + std::max(0.0L, -std::log10(std::fabs(1.0L * value)));
    ASSERT_LE(error, std::fabs(1.0L * value) * steps * std::numeric_limits<Real>::epsilon()) << text;
  }

  template <class Real, class Bits>
  void Sweep(int samples) {
    using TLimits = std::numeric_limits<Real>;
    std::mt19937_64 random(1);
    for (int i = 0; i < samples; ++i) ExpectReadsBack(std::bit_cast<Real>(static_cast<Bits>(random())));
    for (const Real edge : {TLimits::max(), TLimits::lowest(), TLimits::min(), TLimits::denorm_min()}) {
      ExpectReadsBack(edge);
    }
    for (int exponent = 0; exponent <= TLimits::max_exponent10; ++exponent) {
      const auto power = std::bit_cast<Bits>(static_cast<Real>(std::pow(10.0L, exponent)));
      for (Bits bits = power - 16; bits <= power + 16; ++bits) ExpectReadsBack(std::bit_cast<Real>(bits));
    }
  }

  ITypeConverter& convert = *TTestFramework::Make().Convert();
};

TEST_F(Formatting, DigitsAreExact) {
  const auto text = [&](auto value) { return convert.ToString(value); };
  const std::pair<std::string, const char*> kCases[] = {
      {text(0U), "0"},
      {text(42U), "42"},
      {text(UINT32_MAX), "4294967295"},
      {text(0), "0"},
      {text(INT32_MAX), "2147483647"},
      {text(INT32_MIN), "-2147483648"},
      {text(uint16_t{65535}), "65535"},
      {text(int16_t{-300}), "-300"},
      {text(uint8_t{200}), "200"},
      {text(char{-7}), "-7"},
      {text(0.0f), "0.0"},
      {text(-0.0f), "0.0"},
      {text(1.0f), "1"},
      {text(10.0f), "10"},
      {text(100.0f), "100"},
      {text(1000.0f), "1000"},
      {text(0.5f), "0.5"},
      {text(0.25f), "0.25"},
      {text(2.75f), "2.75"},
      {text(-2.5f), "-2.5"},
      {text(0.1f), "0.1"},
      {text(3.14159f), "3.141590118408203125"},
      {text(20.5f), "20.499999523162841796875"},
      {text(12.25f), "12.2500002384185791015625"},
      {text(0.0), "0.0"},
      {text(1.0), "1"},
      {text(100.0), "100"},
      {text(0.5), "0.5"},
      {text(-2.5), "-2.5"},
      {text(0.1), "0.1"},
      {text(0.001), "0.001"},
      {text(12.25), "12.25000000000000088817841970012523233890533447265625"},
      {text(20.5), "20.4999999999999982236431605997495353221893310546875"},
      {text(1.2345e32), "123450000000000015276668818842153.9962291717529296875"},
      {text(-NAN), "nan"},
      {text(INFINITY), "inf"},
      {text(-HUGE_VAL), "-inf"},
  };
  for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected);
}

TEST_F(Formatting, AnyFloatReadsBack) { Sweep<float, uint32_t>(100000); }

TEST_F(Formatting, AnyDoubleReadsBack) { Sweep<double, uint64_t>(20000); }

}  // namespace
}  // namespace vrl::test
