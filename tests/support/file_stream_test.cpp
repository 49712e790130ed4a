/*
 * Writes files in a scratch folder through TFileStream and compares their bytes, the values
 * returned and LastError with what a host may rely on. Streams are opened inside blocks where the
 * file is read afterwards, because closing them writes out what is still buffered. Several tests
 * keep more than one stream open on purpose, to check that a new open sees what the others have
 * written.
 */
#include "support/file_stream.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include <functional>

#include "harness/scratch_folder.h"
#include "harness/test_framework.h"

namespace vrl::test {
namespace {

using namespace std::string_literals;

class FileStream : public testing::Test {
 protected:
  // The stream is built directly in the caller's variable, so returning it neither copies nor
  // moves an open file.
  TFileStream Open(const std::string& name, TFileMode mode) { return {&vorel, folder.Path(name), mode}; }

  static std::string Noise(size_t size) {
    // The fixed seed makes equal sizes give equal bytes, so a test can call Noise again to get the
    // expected content.
    std::mt19937 random(1);
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

  TVorel& vorel = TTestFramework::Make();
  TScratchFolder folder;
};

TEST_F(FileStream, EachModeMovesBytesUnchanged) {
  // Line ends, 0x1A and a zero byte are what text mode or C string handling would alter or stop
  // at. The s suffix keeps the zero and what follows it.
  const std::string old = "old\r\n\x1A\0!"s;
  const std::string bytes = Noise(9000);
  const struct {
    TFileMode Mode;
    bool Creates, Reads, Writes;
  } kModes[] = {{0, false, true, false},
                {1, true, false, true},
                {2, false, true, true},
                {-9, false, true, true},
                {65535, true, true, true}};
  for (const auto& [mode, creates, reads, writes] : kModes) {
    SCOPED_TRACE(mode);
    // Each mode gets a name of its own, so a file created in one round is not found in the next.
    EXPECT_EQ(Open("missing" + std::to_string(mode), mode).GetHandle() != nullptr, creates);
    EXPECT_EQ(vorel.LastError, creates ? 0 : 5);

    folder.Write("file", old);
    // A mode that creates files also empties an existing one, so the old bytes are expected back
    // only from the others.
    const std::string kept = creates ? "" : old;
    const std::string after = writes ? kept + bytes : kept;
    {
      TFileStream stream = Open("file", mode);
      // The open before this one may have left error 5, so a successful open has to reset
      // LastError.
      EXPECT_EQ(vorel.LastError, 0);
      EXPECT_EQ(stream.Seek(0, SEEK_END), 0);
      EXPECT_EQ(stream.WriteString(bytes), writes ? 9000 : 0);
      stream.SetPosition(0);
      std::string back(10000, 0);
      // Cuts the buffer to the number of bytes read. Its 10000 bytes exceed the longest content, 8
      // + 9000.
      back.resize(stream.Read(back.data(), 10000));
      EXPECT_EQ(back, reads ? after : "");
    }
    EXPECT_EQ(folder.Read("file"), after);
  }
}

TEST_F(FileStream, ValuesAreRawAndLittleEndian) {
  {
    TFileStream stream = Open("file", kFileWrite);
    stream.WriteInt(1);
    stream.WriteShort(-2);
    stream.WriteFloat(1);
    stream.WriteChar('A');
    stream.WriteUInt(0xF0000002);
    EXPECT_EQ(stream.WriteCString("xyz"), 3);
    EXPECT_EQ(stream.WriteCString(nullptr), 0);
    EXPECT_EQ(stream.WriteString("ab\0c!"s), 5);
  }
  // The bytes are 4 + 2 + 4 + 1 + 4 + 3 + 5 = 23. The literal is split after 3F because the A that
  // follows would otherwise be taken as another hex digit.
  EXPECT_EQ(folder.Read("file"),
            "\1\0\0\0\xFE\xFF\0\0\x80\x3F"
            "A\2\0\0\xF0xyzab\0c!"s);

  IFileStream& stream = *Keep(vorel.newFileStream(folder.Path("file"), kFileRead));
  EXPECT_EQ(stream.GetFileName(), folder.Path("file"));
  EXPECT_EQ(stream.ReadInt(), 1);
  EXPECT_EQ(stream.GetSize(), 23);
  // GetSize has left the position where ReadInt put it.
  EXPECT_EQ(stream.GetPosition(), 4);
  EXPECT_EQ(stream.ReadShort(), -2);
  EXPECT_EQ(stream.ReadFloat(), 1);
  EXPECT_EQ(stream.ReadChar(), 'A');
  // Skips the four bytes of the unsigned value, from position 11 to 15.
  stream.Seek(4, SEEK_CUR);
  // Takes seven bytes, up to position 22, but the string ends at the zero after ab.
  EXPECT_EQ(stream.ReadString(7), "xyzab");
  const std::unique_ptr<char[]> shortRead(stream.ReadCString(4));
  // One byte was left to read. The buffer has room for four and a terminator, and the unread rest
  // is zero. A short read of text is no error.
  EXPECT_EQ(std::string(shortRead.get(), 5), "!\0\0\0\0"s);
  EXPECT_EQ(TakeError(vorel), 0);

  stream.SetPosition(21);
  EXPECT_EQ(stream.ReadInt(), 0) << "half a value is none";
  EXPECT_EQ(TakeError(vorel), 5);
  EXPECT_EQ(stream.Seek(-1, SEEK_SET), 0);
  EXPECT_EQ(TakeError(vorel), 5);
}

// C requires a seek or a flush when a stream changes between reading and writing, so TFileStream
// has to provide that itself. B and E overwrite b and e in place, and G is appended because the
// read before it reached the end.
TEST_F(FileStream, ReadsAndWritesAlternateWithoutASeek) {
  folder.Write("file", "abcdef");
  {
    TFileStream stream = Open("file", kFileUpdate);
    EXPECT_EQ(stream.ReadChar(), 'a');
    stream.WriteChar('B');
    EXPECT_EQ(stream.ReadString(2), "cd");
    stream.WriteCString("E");
    EXPECT_EQ(stream.ReadString(9), "f");
    stream.WriteChar('G');
  }
  EXPECT_EQ(folder.Read("file"), "aBcdEfG");
}

TEST_F(FileStream, WhatWasWrittenReachesItsFileBeforeTheNextOpen) {
  folder.Write("being read", "abc");
  TFileStream reader = Open("being read", kFileUpdate);
  reader.WriteChar('A');
  EXPECT_EQ(reader.ReadChar(), 'b');
  IFileStream* closedByTheHost = Keep(vorel.newFileStream(folder.Path("closed"), kFileWrite));
  closedByTheHost->WriteInt(1);
  // Closes the file behind the stream's back. The opens below must cope with a stream whose handle
  // is no longer valid.
  std::fclose(closedByTheHost->GetHandle());

  // In the first pair the later text is shorter, 24 characters against 31, so the end of the
  // earlier one would show if it were written late.
  const std::pair<std::string, std::string> kSaves[] = {
      {"level=10;lives=3;name=Alexandra", "level=11;lives=2;name=Al"}, {"OLD!", Noise(10000)}};
  for (const auto& [earlier, later] : kSaves) {
    {
      TFileStream first = Open("save", kFileWrite);
      first.WriteString(earlier);
      TFileStream second = Open("save", kFileWrite);
      second.WriteString(later);
      EXPECT_LT(folder.Read("save").size(), later.size()) << "writes stay buffered";
      // A third open makes the second stream's buffered bytes reach the file, so the full size is
      // seen.
      EXPECT_EQ(Open("save", kFileRead).GetSize(), std::ssize(later));
    }
    EXPECT_EQ(folder.Read("save"), later);
  }
  // The reader has been open all along, and the other opens have not moved its position.
  EXPECT_EQ(reader.ReadChar(), 'c');
}

TEST_F(FileStream, NegativeLengthsMoveNothing) {
  folder.Write("file", "abc");
  TFileStream stream = Open("file", kFileUpdate);
  char byte = 0;
  EXPECT_EQ(stream.Read(&byte, -1), 0);
  EXPECT_EQ(stream.Write(&byte, -1), 0);
  // The smallest value has no positive counterpart, so simply negating it would overflow.
  EXPECT_EQ(stream.ReadString(INT32_MIN), "");
  // Even here the caller receives an array of its own to delete.
  EXPECT_STREQ(std::unique_ptr<char[]>(stream.ReadCString(-1)).get(), "");
  EXPECT_EQ(stream.CopyFrom(&stream, -1), 0);
  EXPECT_EQ(stream.GetPosition(), 0);
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(FileStream, AFailedOpenGivesNoData) {
  TFileStream stream = Open("missing", kFileUpdate);
  char byte = 0;
  // Operations on a position, a size or a whole value report error 5. Those that move a run of
  // bytes just report that none were moved.
  const std::pair<std::function<size_t()>, TErrorCode> kCases[] = {
      {[&] { return stream.GetSize(); }, 5},
      {[&] { return stream.GetPosition(); }, 5},
      {[&] { return stream.ReadUInt(); }, 5},
      {[&] { return stream.Seek(0, SEEK_SET); }, 5},
      {[&] { return stream.WriteShort(1), 0; }, 5},
      {[&] { return stream.Read(&byte, 1); }, 0},
      {[&] { return stream.ReadString(4).size(); }, 0},
      {[&] { return stream.WriteCString("a"); }, 0},
  };
  // Clears the error of the failed open, so that each case sees its own.
  vorel.LastError = 0;
  for (const auto& [action, error] : kCases) {
    EXPECT_EQ(action(), 0U);
    EXPECT_EQ(TakeError(vorel), error);
  }
}

TEST_F(FileStream, CopyFromStopsAtTheLengthOrAtTheEnd) {
  folder.Write("source", Noise(9500));
  {
    TFileStream source = Open("source", kFileRead);
    TFileStream copy = Open("copy", kFileWrite);
    EXPECT_EQ(copy.CopyFrom(&source, 4500), 4500);
    // Asks for more than is left: 9500 - 4500 = 5000 bytes, and running out is a normal end.
    EXPECT_EQ(copy.CopyFrom(&source, 10000), 5000);
  }
  EXPECT_EQ(folder.Read("copy"), Noise(9500));
}

#ifndef _WIN32  // A file size limit is the way to have a write come up short.
TEST_F(FileStream, CopyFromStopsAtAShortWrite) {
  folder.Write("source", Noise(20000));
  TFileStream source = Open("source", kFileRead);
  TFileStream copy = Open("copy", kFileWrite);
  // Without a buffer the short write shows up during the copy and not when the file is closed.
  std::setbuf(copy.GetHandle(), nullptr);
  // The signal sent when the limit is exceeded would otherwise end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Lowers the soft limit alone, since an ordinary process could not raise the hard one again.
  const rlimit small{5000, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const int32_t copied = copy.CopyFrom(&source, 20000);
  // Restored before any check, so that a failure report is not cut off by the limit.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(copied, 5000);
  // The copy goes in blocks of 4096. The second block was read in full, but only 904 of its bytes
  // fitted under the limit, and the source is not moved back.
  EXPECT_EQ(source.GetPosition(), 2 * 4096);
}
#endif

}  // namespace
}  // namespace vrl::test
