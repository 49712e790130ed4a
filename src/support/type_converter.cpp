#include "support/type_converter.h"

#include <locale>
#include <sstream>

namespace vrl {

bool TTypeConverter::ParseBool(std::string_view text) {
  if (text == "true" || text == "TRUE" || text == "True") return true;
  if (text != "false" && text != "FALSE" && text != "False") Owner->LastError = kErrorConversion;
  return false;
}

template <class Target>
Target TTypeConverter::Extract(const std::string& text) {
  return GuardAllocation(*Owner, [&] {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Otherwise the stream swallows std::bad_alloc, which would pass for a bad text.
    stream.exceptions(std::ios::badbit);
    Target value{};
    if (stream >> value) return value;
    Owner->LastError = kErrorConversion;
    return Target{};
  });
}

template char TTypeConverter::Extract(const std::string&);
template int16_t TTypeConverter::Extract(const std::string&);
template int32_t TTypeConverter::Extract(const std::string&);
template uint8_t TTypeConverter::Extract(const std::string&);
template uint16_t TTypeConverter::Extract(const std::string&);
template uint32_t TTypeConverter::Extract(const std::string&);
template float TTypeConverter::Extract(const std::string&);
template double TTypeConverter::Extract(const std::string&);

}  // namespace vrl
