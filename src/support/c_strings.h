#pragma once

namespace vrl {

/// A copy for the caller to free with delete[]; NULL if memory runs out.
char* CopyCString(const char* text);

/// A copy for the caller to free with std::free; NULL if memory runs out.
char* DuplicateCString(const char* text);

/// As DuplicateCString, keeping the low byte of each character.
char* WideToNarrow(const wchar_t* text);

}  // namespace vrl
