#include "support/file_stream.h"

#include <algorithm>
#include <array>
#include <utility>

#include "support/allocation.h"

namespace vrl {
namespace {

constexpr int32_t kCopyChunkSize = 4096;

const char* ModeString(TFileMode mode) {
  switch (mode) {
    case kFileCreate:
      return "wb+";
    case kFileRead:
      return "rb";
    case kFileWrite:
      return "wb";
    default:
      return "rb+";
  }
}

}  // namespace

TFileStream::TFileStream(TVorel* owner, std::string fileName, TFileMode mode)
    : Owner(owner), File(OpenFile(*owner, fileName, ModeString(mode))), FileName(std::move(fileName)) {
  Owner->LastError = File ? kErrorNone : kErrorFile;
}

int32_t TFileStream::CopyFrom(IFileStream* source, int32_t length) {
  std::array<char, kCopyChunkSize> chunk;
  int32_t total = 0;
  while (total < length) {
    const int32_t got = source->Read(chunk.data(), std::min(length - total, kCopyChunkSize));
    const int32_t written = Write(chunk.data(), got);
    total += written;
    if (written == 0 || written < got) break;
  }
  return total;
}

std::string TFileStream::GetFileName() { return CopyText(*Owner, FileName); }

int32_t TFileStream::GetPosition() {
  const int32_t position = Tell();
  return Check(position >= 0) ? position : 0;
}

int32_t TFileStream::GetSize() {
  const int32_t position = Tell();
  const int32_t size = position >= 0 && MoveTo(0, SEEK_END) ? Tell() : -1;
  return Check(size >= 0 && MoveTo(position, SEEK_SET)) ? size : 0;
}

int32_t TFileStream::Read(void* buffer, int32_t length) {
  if (!BeginTransfer(TDirection::kRead, length)) return 0;
  return static_cast<int32_t>(std::fread(buffer, 1, length, File.get()));
}

char* TFileStream::ReadCString(int32_t length) {
  const size_t size = static_cast<size_t>(std::max(length, 0)) + 1;
  char* text = GuardAllocation(*Owner, [size] { return new char[size](); });
  if (text) Read(text, length);
  return text;
}

std::string TFileStream::ReadString(int32_t length) { return TakeText(*Owner, ReadCString(length)); }

int32_t TFileStream::Seek(int32_t offset, int32_t origin) {
  Check(MoveTo(offset, origin));
  return 0;
}

int32_t TFileStream::Write(const void* buffer, int32_t length) {
  if (!BeginTransfer(TDirection::kWrite, length)) return 0;
  return static_cast<int32_t>(std::fwrite(buffer, 1, length, File.get()));
}

bool TFileStream::BeginTransfer(TDirection direction, int32_t length) {
  if (!File || length <= 0) return false;
  // Without a seek between them, the C runtime drops a write that follows a read, and misreads the reverse.
  if (Direction != direction && Direction != TDirection::kNone) MoveTo(0, SEEK_CUR);
  Direction = direction;
  return true;
}

int32_t TFileStream::WriteText(std::string_view text) {
  return Write(text.data(), static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX)));
}

int32_t TFileStream::Tell() { return File ? static_cast<int32_t>(std::ftell(File.get())) : -1; }

bool TFileStream::MoveTo(int32_t offset, int32_t origin) {
  return File && std::fseek(File.get(), offset, origin) == 0;
}

bool TFileStream::Check(bool succeeded) {
  if (!succeeded) Owner->LastError = kErrorFile;
  return succeeded;
}

}  // namespace vrl
