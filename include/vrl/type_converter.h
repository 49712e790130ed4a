#pragma once

#include <cstdint>
#include <string>

namespace vrl {

/// Converts single values between numbers, bool and text.
///
/// - A number that does not fit an integer target is truncated toward zero, then clamped. NaN gives the
///   target's lowest value.
/// - A std::string is read as a stream would read it: white space, then a number, then anything. If there is
///   no number, or the target cannot hold it, the result is 0 and kErrorConversion is recorded. As in a
///   stream, a negative number wraps around in an unsigned target.
/// - A C string is read leniently: no number gives 0, a large one is clamped, and no error is recorded. NULL
///   counts as the empty text.
class ITypeConverter {
 public:
  /// A number is true unless it is zero. A text must be exactly "true", "True", "TRUE", "false", "False" or
  /// "FALSE"; any other gives false and kErrorConversion.
  virtual bool ToBool(const std::string& value) = 0;
  virtual bool ToBool(const char* value) = 0;
  virtual bool ToBool(double value) = 0;
  virtual bool ToBool(float value) = 0;
  virtual bool ToBool(uint32_t value) = 0;
  virtual bool ToBool(uint16_t value) = 0;
  virtual bool ToBool(uint8_t value) = 0;
  virtual bool ToBool(int32_t value) = 0;
  virtual bool ToBool(int16_t value) = 0;
  virtual bool ToBool(char value) = 0;

  /// A std::string gives its first character after white space ("65" gives '6'); a C string is read as a
  /// number ("65" gives 'A').
  virtual char ToChar(const std::string& value) = 0;
  virtual char ToChar(const char* value) = 0;
  virtual char ToChar(double value) = 0;
  virtual char ToChar(float value) = 0;
  virtual char ToChar(uint32_t value) = 0;
  virtual char ToChar(uint16_t value) = 0;
  virtual char ToChar(uint8_t value) = 0;
  virtual char ToChar(int32_t value) = 0;
  virtual char ToChar(int16_t value) = 0;
  virtual char ToChar(bool value) = 0;

  virtual int16_t ToShort(const std::string& value) = 0;
  virtual int16_t ToShort(const char* value) = 0;
  virtual int16_t ToShort(double value) = 0;
  virtual int16_t ToShort(float value) = 0;
  virtual int16_t ToShort(uint32_t value) = 0;
  virtual int16_t ToShort(uint16_t value) = 0;
  virtual int16_t ToShort(uint8_t value) = 0;
  virtual int16_t ToShort(int32_t value) = 0;
  virtual int16_t ToShort(char value) = 0;
  virtual int16_t ToShort(bool value) = 0;

  virtual int32_t ToInt(const std::string& value) = 0;
  virtual int32_t ToInt(const char* value) = 0;
  virtual int32_t ToInt(double value) = 0;
  virtual int32_t ToInt(float value) = 0;
  virtual int32_t ToInt(uint32_t value) = 0;
  virtual int32_t ToInt(uint16_t value) = 0;
  virtual int32_t ToInt(uint8_t value) = 0;
  virtual int32_t ToInt(int16_t value) = 0;
  virtual int32_t ToInt(char value) = 0;
  virtual int32_t ToInt(bool value) = 0;

  /// Texts are read as by ToChar.
  virtual uint8_t ToUChar(const std::string& value) = 0;
  virtual uint8_t ToUChar(const char* value) = 0;
  virtual uint8_t ToUChar(double value) = 0;
  virtual uint8_t ToUChar(float value) = 0;
  virtual uint8_t ToUChar(uint32_t value) = 0;
  virtual uint8_t ToUChar(uint16_t value) = 0;
  virtual uint8_t ToUChar(int32_t value) = 0;
  virtual uint8_t ToUChar(int16_t value) = 0;
  virtual uint8_t ToUChar(char value) = 0;
  virtual uint8_t ToUChar(bool value) = 0;

  virtual uint16_t ToUShort(const std::string& value) = 0;
  virtual uint16_t ToUShort(const char* value) = 0;
  virtual uint16_t ToUShort(double value) = 0;
  virtual uint16_t ToUShort(float value) = 0;
  virtual uint16_t ToUShort(uint32_t value) = 0;
  virtual uint16_t ToUShort(uint8_t value) = 0;
  virtual uint16_t ToUShort(int32_t value) = 0;
  virtual uint16_t ToUShort(int16_t value) = 0;
  virtual uint16_t ToUShort(char value) = 0;
  virtual uint16_t ToUShort(bool value) = 0;

  virtual uint32_t ToUInt(const std::string& value) = 0;
  virtual uint32_t ToUInt(const char* value) = 0;
  virtual uint32_t ToUInt(double value) = 0;
  virtual uint32_t ToUInt(float value) = 0;
  virtual uint32_t ToUInt(uint16_t value) = 0;
  virtual uint32_t ToUInt(uint8_t value) = 0;
  virtual uint32_t ToUInt(int32_t value) = 0;
  virtual uint32_t ToUInt(int16_t value) = 0;
  virtual uint32_t ToUInt(char value) = 0;
  virtual uint32_t ToUInt(bool value) = 0;

  virtual float ToFloat(const std::string& value) = 0;
  virtual float ToFloat(const char* value) = 0;
  virtual float ToFloat(double value) = 0;
  virtual float ToFloat(uint32_t value) = 0;
  virtual float ToFloat(uint16_t value) = 0;
  virtual float ToFloat(uint8_t value) = 0;
  virtual float ToFloat(int32_t value) = 0;
  virtual float ToFloat(int16_t value) = 0;
  virtual float ToFloat(char value) = 0;
  virtual float ToFloat(bool value) = 0;

  virtual double ToDouble(const std::string& value) = 0;
  virtual double ToDouble(const char* value) = 0;
  virtual double ToDouble(float value) = 0;
  virtual double ToDouble(uint32_t value) = 0;
  virtual double ToDouble(uint16_t value) = 0;
  virtual double ToDouble(uint8_t value) = 0;
  virtual double ToDouble(int32_t value) = 0;
  virtual double ToDouble(int16_t value) = 0;
  virtual double ToDouble(char value) = 0;
  virtual double ToDouble(bool value) = 0;

  /// A number's text is a new array that the caller frees with delete[]; NULL and kErrorMemory if there is no
  /// room for it. The texts for bool, "true" and "false", are static and must not be freed.
  ///
  /// Floating values are written without an exponent, digit by digit in their own precision. The rounding of
  /// that shows, and is kept from version to version: 20.5f is "20.499999523162841796875". Zero is "0.0";
  /// the values that are not finite are "nan", "inf" and "-inf". Whole values are not spared: 12.0f is
  /// "11.999999237060546875", so convert them to an integer first.
  virtual const char* ToCString(double value) = 0;
  virtual const char* ToCString(float value) = 0;
  virtual const char* ToCString(uint32_t value) = 0;
  virtual const char* ToCString(uint16_t value) = 0;
  virtual const char* ToCString(uint8_t value) = 0;
  virtual const char* ToCString(int32_t value) = 0;
  virtual const char* ToCString(int16_t value) = 0;
  virtual const char* ToCString(char value) = 0;
  virtual const char* ToCString(bool value) = 0;

  /// The same texts as ToCString.
  virtual std::string ToString(const char* value) = 0;
  virtual std::string ToString(double value) = 0;
  virtual std::string ToString(float value) = 0;
  virtual std::string ToString(uint32_t value) = 0;
  virtual std::string ToString(uint16_t value) = 0;
  virtual std::string ToString(uint8_t value) = 0;
  virtual std::string ToString(int32_t value) = 0;
  virtual std::string ToString(int16_t value) = 0;
  virtual std::string ToString(char value) = 0;
  virtual std::string ToString(bool value) = 0;

 protected:
  ~ITypeConverter() = default;
};

}  // namespace vrl
