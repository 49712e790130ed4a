/*
 * These tests load images through the DLL while decoder threads run, and check the log, an early
 * release and the flushing of files. Each host writes the image file, creates the framework and
 * ends itself; the parent then examines the result and removes the file.
 */
#include <filesystem>
#include <fstream>

#include "dll/host.h"
#include "harness/image_files.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

// A host process runs its test from the top and never gets to clean up, so the files have fixed names.
const std::string kFile = (std::filesystem::temp_directory_path() / "vorel-dll-test-image").string();

// The temporary stream is closed at the end of the statement, so the file is complete before
// anything loads it.
void WriteImage(const std::string& bytes) { std::ofstream(kFile, std::ios::binary) << bytes; }

TEST(DllLoading, LogsFromBothThreads) {
  const THostResult result = RunHost([] {
    WriteImage(MakeJPEG(TJPEGFormat::kBaseline).Bytes);
    MakeFramework(DefWindowProcA, kRendererOpenGL33, true);
    vorel->SetAppLaunchHandler([] {
      IImageBuffer* image = vorel->LoadJPEG(kFile, true, false);
      while (!image->GetReady()) image->WaitForReady();
      // The exit code carries LastError to the parent, where 0 means that loading went well.
      std::exit(vorel->LastError);
    });
    vorel->Run();
  });
  std::remove(kFile.c_str());
  // Drops the startup lines, which come before the first load.
  TLines log(std::ranges::find(result.Output, "CALL: vrl::TVorel::LoadJPEG"), result.Output.end());
  // These come in any order and number.
  std::erase_if(log, [](const std::string& line) {
    // How often the wait loop turns and when the thread object is released depend on timing.
    return line.ends_with("GetReady") || line.ends_with("WaitForReady") || line.ends_with("Release");
  });
  EXPECT_EQ(log, Calls({"TVorel::LoadJPEG", "TVorel_WIN32::TranslateFileName", "TVorel_WIN32::newImageBuffer",
                        "TImageBuffer_OpenGL::TImageBuffer_OpenGL", "TImageBuffer::Constructor",
                        "TVorel_WIN32::newThread", "TThread_WIN32::TThread_WIN32", "TThread_WIN32::Run",
                        "TImageBuffer::SetReady", "TImageBuffer_OpenGL::CreateBuffer"}));
  EXPECT_EQ(result.ExitCode, 0);
}

TEST(DllLoading, ReleasingAndClosingWhileDecodingIsSafe) {
  for (const TRendererKind kind : {kRendererDirect3D10, kRendererOpenGL33}) {
    ExpectHost(
        [kind] {
          // A large image keeps the decoders busy while the buffers are released and the window
          // closes.
          WriteImage(MakePNG({6, 16, true}, 1200, 1200).Bytes);
          MakeFramework(DefWindowProcA, kind);
          vorel->SetAppLaunchHandler([] {
            for (int i = 0; i < 8; ++i) vorel->LoadPNG(kFile, true, false)->Release();
            Post(WM_CLOSE);
          });
          vorel->Run();
        },
        {});
  }
  std::remove(kFile.c_str());
}

TEST(DllLoading, FlushesOnlyOnceAStreamWasOpenedForWriting) {
  ExpectHost(
      [] {
        WriteImage("");
        MakeFramework();
        const TStandIn watch("fflush", [](FILE*) { return Say("flush"), 0; });
        // Mode 0 only reads, so the load after it doesn't flush. Mode 2 can write, so the next
        // load flushes first.
        for (const TFileMode mode : {kFileRead, kFileUpdate}) {
          vorel->newFileStream(kFile, mode);
          Say("opened", mode);
          vorel->LoadPNG(kFile, true, false);
        }
        // Ends the host without running exit handlers or static destructors. Say has already
        // flushed each line, so no output is lost.
        std::_Exit(0);
      },
      {"opened 0", "opened 2", "flush"});
  std::remove(kFile.c_str());
}

}  // namespace
}  // namespace vrl::test
