#pragma once

namespace vrl {

/// A NULL C string from a host counts as the empty text.
inline const char* OrEmpty(const char* text) { return text ? text : ""; }

/// A copy for the caller to free with delete[]; NULL if memory runs out.
char* CopyCString(const char* text);

/// A copy for the caller to free with std::free; NULL if memory runs out.
char* DuplicateCString(const char* text);

/// As DuplicateCString, keeping the low byte of each character.
char* WideToNarrow(const wchar_t* text);

}  // namespace vrl
