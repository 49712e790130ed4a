#pragma once

#include "support/c_strings.h"
#include "support/file.h"

namespace vrl {

class TFileStream final : public IFileStream {
 public:
  TFileStream(TVorel* owner, std::string fileName, TFileMode mode);

  int32_t CopyFrom(IFileStream* source, int32_t length) override;
  FILE* GetHandle() override { return File.get(); }
  std::string GetFileName() override;
  int32_t GetPosition() override;
  int32_t GetSize() override;
  int32_t Read(void* buffer, int32_t length) override;
  char ReadChar() override { return ReadValue<char>(); }
  int32_t ReadInt() override { return ReadValue<int32_t>(); }
  float ReadFloat() override { return ReadValue<float>(); }
  char* ReadCString(int32_t length) override;
  std::string ReadString(int32_t length) override;
  int16_t ReadShort() override { return ReadValue<int16_t>(); }
  int32_t Seek(int32_t offset, int32_t origin) override;
  void SetPosition(int32_t offset) override { Seek(offset, SEEK_SET); }
  int32_t Write(const void* buffer, int32_t length) override;
  void WriteChar(char value) override { WriteValue(value); }
  void WriteInt(int32_t value) override { WriteValue(value); }
  void WriteFloat(float value) override { WriteValue(value); }
  int32_t WriteCString(const char* text) override { return WriteText(OrEmpty(text)); }
  int32_t WriteString(std::string text) override { return WriteText(text); }
  void WriteShort(int16_t value) override { WriteValue(value); }

  uint32_t ReadUInt() { return ReadValue<uint32_t>(); }
  void WriteUInt(uint32_t value) { WriteValue(value); }

 private:
  enum class TDirection { kNone, kRead, kWrite };

  /// Readies the file for a transfer of that many bytes. False if there is nothing to do.
  bool BeginTransfer(TDirection direction, int32_t length);
  int32_t WriteText(std::string_view text);

  /// Negative on failure.
  int32_t Tell();
  bool MoveTo(int32_t offset, int32_t origin);

  /// Passes the outcome through, recording a failure.
  bool Check(bool succeeded);

  template <class T>
  T ReadValue() {
    T value{};
    return Check(Read(&value, sizeof value) == sizeof value) ? value : T{};
  }

  template <class T>
  void WriteValue(T value) {
    Check(Write(&value, sizeof value) == sizeof value);
  }

  Vorel* Owner;
  TFile File;
  std::string FileName;
  TDirection Direction = TDirection::kNone;  ///< Of the latest transfer.
};

}  // namespace vrl
