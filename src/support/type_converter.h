#pragma once

#include <string>
#include <string_view>

#include "support/allocation.h"
#include "support/c_strings.h"
#include "support/number_conversion.h"
#include "vrl/vorel.h"

namespace vrl {

class TTypeConverter final : public ITypeConverter {
 public:
  explicit TTypeConverter(Vorel* owner) : Owner(owner) {}

  bool ToBool(const std::string& value) override { return ParseBool(value); }
  bool ToBool(const char* value) override { return ParseBool(OrEmpty(value)); }
  bool ToBool(double value) override { return ConvertNumber<bool>(value); }
  bool ToBool(float value) override { return ConvertNumber<bool>(value); }
  bool ToBool(uint32_t value) override { return ConvertNumber<bool>(value); }
  bool ToBool(uint16_t value) override { return ConvertNumber<bool>(value); }
  bool ToBool(uint8_t value) override { return ConvertNumber<bool>(value); }
  bool ToBool(int32_t value) override { return ConvertNumber<bool>(value); }
  bool ToBool(int16_t value) override { return ConvertNumber<bool>(value); }
  bool ToBool(char value) override { return ConvertNumber<bool>(value); }

  char ToChar(const std::string& value) override { return Extract<char>(value); }
  char ToChar(const char* value) override { return ParseNumber<char>(OrEmpty(value)); }
  char ToChar(double value) override { return ConvertNumber<char>(value); }
  char ToChar(float value) override { return ConvertNumber<char>(value); }
  char ToChar(uint32_t value) override { return ConvertNumber<char>(value); }
  char ToChar(uint16_t value) override { return ConvertNumber<char>(value); }
  char ToChar(uint8_t value) override { return ConvertNumber<char>(value); }
  char ToChar(int32_t value) override { return ConvertNumber<char>(value); }
  char ToChar(int16_t value) override { return ConvertNumber<char>(value); }
  char ToChar(bool value) override { return ConvertNumber<char>(value); }

  int16_t ToShort(const std::string& value) override { return Extract<int16_t>(value); }
  int16_t ToShort(const char* value) override { return ParseNumber<int16_t>(OrEmpty(value)); }
  int16_t ToShort(double value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(float value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(uint32_t value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(uint16_t value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(uint8_t value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(int32_t value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(char value) override { return ConvertNumber<int16_t>(value); }
  int16_t ToShort(bool value) override { return ConvertNumber<int16_t>(value); }

  int32_t ToInt(const std::string& value) override { return Extract<int32_t>(value); }
  int32_t ToInt(const char* value) override { return ParseNumber<int32_t>(OrEmpty(value)); }
  int32_t ToInt(double value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(float value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(uint32_t value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(uint16_t value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(uint8_t value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(int16_t value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(char value) override { return ConvertNumber<int32_t>(value); }
  int32_t ToInt(bool value) override { return ConvertNumber<int32_t>(value); }

  uint8_t ToUChar(const std::string& value) override { return Extract<uint8_t>(value); }
  uint8_t ToUChar(const char* value) override { return ParseNumber<uint8_t>(OrEmpty(value)); }
  uint8_t ToUChar(double value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(float value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(uint32_t value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(uint16_t value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(int32_t value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(int16_t value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(char value) override { return ConvertNumber<uint8_t>(value); }
  uint8_t ToUChar(bool value) override { return ConvertNumber<uint8_t>(value); }

  uint16_t ToUShort(const std::string& value) override { return Extract<uint16_t>(value); }
  uint16_t ToUShort(const char* value) override { return ParseNumber<uint16_t>(OrEmpty(value)); }
  uint16_t ToUShort(double value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(float value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(uint32_t value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(uint8_t value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(int32_t value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(int16_t value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(char value) override { return ConvertNumber<uint16_t>(value); }
  uint16_t ToUShort(bool value) override { return ConvertNumber<uint16_t>(value); }

  uint32_t ToUInt(const std::string& value) override { return Extract<uint32_t>(value); }
  uint32_t ToUInt(const char* value) override { return ParseNumber<uint32_t>(OrEmpty(value)); }
  uint32_t ToUInt(double value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(float value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(uint16_t value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(uint8_t value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(int32_t value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(int16_t value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(char value) override { return ConvertNumber<uint32_t>(value); }
  uint32_t ToUInt(bool value) override { return ConvertNumber<uint32_t>(value); }

  float ToFloat(const std::string& value) override { return Extract<float>(value); }
  float ToFloat(const char* value) override { return ParseNumber<float>(OrEmpty(value)); }
  float ToFloat(double value) override { return ConvertNumber<float>(value); }
  float ToFloat(uint32_t value) override { return ConvertNumber<float>(value); }
  float ToFloat(uint16_t value) override { return ConvertNumber<float>(value); }
  float ToFloat(uint8_t value) override { return ConvertNumber<float>(value); }
  float ToFloat(int32_t value) override { return ConvertNumber<float>(value); }
  float ToFloat(int16_t value) override { return ConvertNumber<float>(value); }
  float ToFloat(char value) override { return ConvertNumber<float>(value); }
  float ToFloat(bool value) override { return ConvertNumber<float>(value); }

  double ToDouble(const std::string& value) override { return Extract<double>(value); }
  double ToDouble(const char* value) override { return ParseNumber<double>(OrEmpty(value)); }
  double ToDouble(float value) override { return ConvertNumber<double>(value); }
  double ToDouble(uint32_t value) override { return ConvertNumber<double>(value); }
  double ToDouble(uint16_t value) override { return ConvertNumber<double>(value); }
  double ToDouble(uint8_t value) override { return ConvertNumber<double>(value); }
  double ToDouble(int32_t value) override { return ConvertNumber<double>(value); }
  double ToDouble(int16_t value) override { return ConvertNumber<double>(value); }
  double ToDouble(char value) override { return ConvertNumber<double>(value); }
  double ToDouble(bool value) override { return ConvertNumber<double>(value); }

  const char* ToCString(double value) override { return FormatDouble(value); }
  const char* ToCString(float value) override { return FormatFloat(value); }
  const char* ToCString(uint32_t value) override { return FormatUInt(value); }
  const char* ToCString(uint16_t value) override { return FormatInt(value); }
  const char* ToCString(uint8_t value) override { return FormatInt(value); }
  const char* ToCString(int32_t value) override { return FormatInt(value); }
  const char* ToCString(int16_t value) override { return FormatInt(value); }
  const char* ToCString(char value) override { return FormatInt(value); }
  const char* ToCString(bool value) override { return value ? "true" : "false"; }

  std::string ToString(const char* value) override { return CopyText(*Owner, OrEmpty(value)); }
  std::string ToString(double value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(float value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(uint32_t value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(uint16_t value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(uint8_t value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(int32_t value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(int16_t value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(char value) override { return TakeText(*Owner, ToCString(value)); }
  std::string ToString(bool value) override { return CopyText(*Owner, ToCString(value)); }

  /// Each returns a new array; NULL and kErrorMemory if there is no room for it.
  char* FormatUInt(uint32_t value);
  char* FormatInt(int32_t value);
  char* FormatFloat(float value);
  char* FormatDouble(double value);

 private:
  bool ParseBool(std::string_view text);

  /// Reads the text as a stream would.
  template <class Target>
  Target Extract(const std::string& text);

  Vorel* Owner;
};

}  // namespace vrl
