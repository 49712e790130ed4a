#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace vrl {

/// How Vorel::newFileStream opens a file. Any other value acts as kFileUpdate.
using TFileMode = int32_t;

enum : TFileMode {
  kFileRead = 0,         ///< Read an existing file.
  kFileWrite = 1,        ///< Create or empty the file; write only.
  kFileUpdate = 2,       ///< Read and write an existing file.
  kFileCreate = 0xFFFF,  ///< Create or empty the file; read and write.
};

/// A binary file below 2 GiB, read and written as raw little-endian values with no lengths or terminators.
///
/// Reads and writes may alternate freely. A negative length counts as 0. A stream that failed to open acts
/// like an empty file that takes no writes. The file stays open until the process ends; see GetHandle.
///
/// Writes are buffered. They reach the file before the framework next opens a stream, a font or an image, and
/// at exit; for any other reader, call fflush on GetHandle.
class IFileStream {
 public:
  /// Copies up to length bytes from the source's position. Stops at the source's end or at a short write, and
  /// returns the number written.
  virtual int32_t CopyFrom(IFileStream* source, int32_t length) = 0;

  /// NULL if the file could not be opened. The only way to close a stream is to fclose this handle, after
  /// which the stream must not be used again.
  virtual FILE* GetHandle() = 0;
  virtual std::string GetFileName() = 0;

  /// In bytes. 0 and kErrorFile on failure.
  virtual int32_t GetPosition() = 0;
  virtual int32_t GetSize() = 0;

  /// Returns the number of bytes read. A short count is the only sign of the end; no error is recorded.
  virtual int32_t Read(void* buffer, int32_t length) = 0;

  /// 0 and kErrorFile if the whole value is not there.
  virtual char ReadChar() = 0;
  virtual int32_t ReadInt() = 0;
  virtual float ReadFloat() = 0;

  /// A new array of length + 1 bytes, zero after the bytes read, which the caller frees with delete[]. NULL
  /// and kErrorMemory if there is no room for it.
  virtual char* ReadCString(int32_t length) = 0;

  /// Reads up to length bytes and returns those before the first NUL.
  virtual std::string ReadString(int32_t length) = 0;

  /// 0 and kErrorFile if the whole value is not there.
  virtual int16_t ReadShort() = 0;

  /// Moves from SEEK_SET, SEEK_CUR or SEEK_END. Always returns 0: a failure shows only as kErrorFile.
  virtual int32_t Seek(int32_t offset, int32_t origin) = 0;

  /// Records kErrorFile on failure.
  virtual void SetPosition(int32_t offset) = 0;

  /// Returns the number of bytes written; no error is recorded.
  virtual int32_t Write(const void* buffer, int32_t length) = 0;

  /// Record kErrorFile on failure.
  virtual void WriteChar(char value) = 0;
  virtual void WriteInt(int32_t value) = 0;
  virtual void WriteFloat(float value) = 0;

  /// Write the characters without a terminator and return how many were written. NULL is the empty text.
  virtual int32_t WriteCString(const char* text) = 0;
  virtual int32_t WriteString(std::string text) = 0;

  /// Records kErrorFile on failure.
  virtual void WriteShort(int16_t value) = 0;

 protected:
  ~IFileStream() = default;
};

}  // namespace vrl
