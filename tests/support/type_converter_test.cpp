#include <cmath>

#include "harness/test_framework.h"

namespace vrl::test {
namespace {

using namespace std::string_literals;

class Converter : public testing::Test {
 protected:
  /// The value as char, short, int, unsigned char, unsigned short and unsigned int.
  using TIntegers = std::array<int64_t, 6>;

  // A kind has no conversion to itself: promotion picks a wider source, which holds the same value.
  template <class Source>
  TIntegers ToIntegers(Source value) {
    TIntegers result{convert.ToChar(value),  convert.ToShort(value),  0,
                     convert.ToUChar(value), convert.ToUShort(value), 0};
    if constexpr (std::is_same_v<Source, int32_t>) {
      result[2] = value;
    } else {
      result[2] = convert.ToInt(value);
    }
    if constexpr (std::is_same_v<Source, uint32_t>) {
      result[5] = value;
    } else {
      result[5] = convert.ToUInt(value);
    }
    return result;
  }

  Vorel& vorel = TTestFramework::Make();
  ITypeConverter& convert = *vorel.Convert();
};

TEST_F(Converter, IntegerTargetsTruncateThenClamp) {
  const TIntegers kLowest = {-128, -32768, INT32_MIN, 0, 0, 0};
  const TIntegers kHighest = {127, 32767, INT32_MAX, 255, 65535, UINT32_MAX};
  const TIntegers kThreeBillion = {127, 32767, INT32_MAX, 255, 65535, 3'000'000'000};
  const std::pair<TIntegers, TIntegers> kCases[] = {
      {ToIntegers(true), {1, 1, 1, 1, 1, 1}},
      {ToIntegers(char{-5}), {-5, -5, -5, 0, 0, 0}},
      {ToIntegers(uint8_t{200}), {127, 200, 200, 200, 200, 200}},
      {ToIntegers(int16_t{-300}), {-128, -300, -300, 0, 0, 0}},
      {ToIntegers(uint16_t{40000}), {127, 32767, 40000, 255, 40000, 40000}},
      {ToIntegers(70000), {127, 32767, 70000, 255, 65535, 70000}},
      {ToIntegers(INT32_MIN), kLowest},
      {ToIntegers(UINT32_MAX), kHighest},
      {ToIntegers(-2.9f), {-2, -2, -2, 0, 0, 0}},
      {ToIntegers(255.9), {127, 255, 255, 255, 255, 255}},
      {ToIntegers(3e9), kThreeBillion},
      {ToIntegers(1e10f), kHighest},
      {ToIntegers(-INFINITY), kLowest},
      {ToIntegers(NAN), kLowest},
      {ToIntegers(" 65.9x"), {65, 65, 65, 65, 65, 65}},
      {ToIntegers("3000000000"), kThreeBillion},
      {ToIntegers("-99999999999999999999999"), kLowest},
      {ToIntegers("abc"), {}},
      {ToIntegers(static_cast<const char*>(nullptr)), {}},
  };
  for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected) << &actual - &kCases[0].first;
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(Converter, BoolAndFloatingTargetsTakeTheNearestValue) {
  EXPECT_TRUE(convert.ToBool(NAN));
  EXPECT_TRUE(convert.ToBool(0.25));
  EXPECT_TRUE(convert.ToBool(256));
  EXPECT_FALSE(convert.ToBool(-0.0));
  EXPECT_EQ(convert.ToFloat(UINT32_MAX), 4294967296.0f);
  EXPECT_EQ(convert.ToFloat(-1e300), -INFINITY);
  EXPECT_EQ(convert.ToFloat("0.1x"), 0.1f);
  EXPECT_EQ(convert.ToDouble("0.1"), 0.1);
  EXPECT_EQ(convert.ToDouble(16777217), 16777217.0);
  EXPECT_EQ(convert.ToDouble("none"), 0);
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(Converter, StringsAreReadStrictly) {
  const auto outcome = [&](double value) { return std::pair(value, TakeError(vorel)); };
  const std::pair<double, TErrorCode> kRefused{0, 7};
  const std::pair<std::pair<double, TErrorCode>, std::pair<double, TErrorCode>> kCases[] = {
      {outcome(convert.ToInt(" 42abc"s)), {42, 0}},
      {outcome(convert.ToInt("abc"s)), kRefused},
      {outcome(convert.ToInt(""s)), kRefused},
      {outcome(convert.ToShort("32768"s)), kRefused},
      {outcome(convert.ToUShort("65535"s)), {65535, 0}},
      {outcome(convert.ToUInt("4294967296"s)), kRefused},
      {outcome(convert.ToFloat("2.5e1"s)), {25, 0}},
      {outcome(convert.ToDouble("-0.1"s)), {-0.1, 0}},
      {outcome(convert.ToChar("65"s)), {'6', 0}},
      {outcome(convert.ToUChar(" x"s)), {'x', 0}},
      {outcome(convert.ToChar(" "s)), kRefused},
      {outcome(convert.ToBool("True"s)), {true, 0}},
      {outcome(convert.ToBool("TRUE")), {true, 0}},
      {outcome(convert.ToBool("false")), {false, 0}},
      {outcome(convert.ToBool("true "s)), kRefused},
      {outcome(convert.ToBool("tRue")), kRefused},
      {outcome(convert.ToBool(static_cast<const char*>(nullptr))), kRefused},
  };
  for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected) << &actual - &kCases[0].first;
}

TEST_F(Converter, OnlyNumberTextsBelongToTheCaller) {
  EXPECT_STREQ(std::unique_ptr<const char[]>(convert.ToCString(-7)).get(), "-7");
  EXPECT_STREQ(convert.ToCString(true), "true");
  EXPECT_EQ(static_cast<const void*>(convert.ToCString(true)), convert.ToCString(true));
  EXPECT_EQ(convert.ToString(false), "false");
  EXPECT_EQ(convert.ToString("abc"), "abc");
  EXPECT_EQ(convert.ToString(static_cast<const char*>(nullptr)), "");
}

}  // namespace
}  // namespace vrl::test
