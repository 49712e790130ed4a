#include "support/c_strings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace vrl {
namespace {

template <class Char>
char* CopyLowBytes(std::basic_string_view<Char> text) {
  auto* copy = static_cast<char*>(std::calloc(text.size() + 1, 1));
  if (copy) std::ranges::transform(text, copy, [](Char unit) { return static_cast<char>(unit); });
  return copy;
}

}  // namespace

char* CopyCString(const char* text) {
  const size_t size = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[size];
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

char* DuplicateCString(const char* text) { return CopyLowBytes<char>(text); }

char* WideToNarrow(const wchar_t* text) { return CopyLowBytes<wchar_t>(text); }

}  // namespace vrl
