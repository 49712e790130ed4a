// This program replaces operator new, to count allocations and to fail them. It is apart from the other
// tests so that AddressSanitizer still checks their new against their delete.
#include <atomic>
#include <functional>
#include <new>

#include "draw/drawing_fixture.h"
#include "harness/image_files.h"

#ifdef _WIN32
#include "core/win32/framework_win32.h"
#include "harness/win32/stand_in.h"
#endif

namespace {

std::atomic<long> allocationCount = 0;
std::atomic<long> failingAllocation = -1;

void* Allocate(size_t size) { return allocationCount++ == failingAllocation ? nullptr : std::malloc(size); }

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }

namespace vrl::test {
namespace {

class Allocation : public TDrawingTest {
 protected:
  /// Runs the operation with its first allocation failing, then its second, and so on. Each time it must
  /// return false and record an expected error; with memory to spare, true. It gets a copy of the text made
  /// beforehand, since a host's own copy could fail too.
  void ExpectSoundFailures(const char* name, const std::function<bool(std::string)>& operation,
                           const testing::Matcher<TErrorCode>& error, const std::string& text = "") {
    for (long nth = 0;; ++nth) {
      std::string argument = text;
      failingAllocation = allocationCount + nth;
      const bool succeeded = operation(std::move(argument));
      const bool starved = failingAllocation.exchange(-1) < allocationCount;
      EXPECT_EQ(succeeded, !starved) << name << ' ' << nth;
      EXPECT_THAT(TakeError(vorel), starved ? error : testing::Eq(0)) << name << ' ' << nth;
      if (starved) continue;
      EXPECT_GT(nth, 0) << name;
      return;
    }
  }
};

#define EXPECT_SOUND(error, success, ...) \
  ExpectSoundFailures(                    \
      #success, [&]([[maybe_unused]] std::string text) { return success; }, error, __VA_ARGS__)

TEST_F(Allocation, AFailureNeverCrossesAnInterface) {
  const std::string longText = "1234567890.1234567890";
  const std::string fontPath = folder.Write("font", FontFile(FontSection("[Re]")));
  IList& list = *Keep(vorel.newList());
  IQueue& queue = *Keep(vorel.newQueue());
  IStack& stack = *Keep(vorel.newStack());
  IFileStream& stream = *Keep(vorel.newFileStream(folder.Write("text", longText), kFileRead));
  ITypeConverter& convert = *vorel.Convert();

  EXPECT_SOUND(0, Keep(vorel.newList()) != nullptr, "");
  EXPECT_SOUND(0, Keep(vorel.newGraphics2D()) != nullptr, "");
  EXPECT_SOUND(0, Keep(vorel.newFileStream(std::move(text), kFileRead)) != nullptr, fontPath);
  EXPECT_SOUND(0, Keep(vorel.newFont(std::move(text))) != nullptr, fontPath);
  EXPECT_SOUND(2, (list.Add(1), list.GetCount() == 1), "");
  EXPECT_SOUND(2, (list.Insert(0, 2), list.GetCount() == 2), "");
  EXPECT_SOUND(2, (queue.Enqueue(1), queue.GetCount() == 1), "");
  EXPECT_SOUND(2, (stack.Push(1), stack.GetCount() == 1), "");
  EXPECT_SOUND(2, !stream.GetFileName().empty(), "");
  EXPECT_SOUND(2, (stream.SetPosition(0), stream.ReadString(99) == longText), "");
  EXPECT_SOUND(2, !convert.ToString(20.5).empty(), "");
  // MinGW's stream takes one failed allocation of its own for a bad number.
  EXPECT_SOUND(testing::AnyOf(2, 7), convert.ToDouble(text) != 0, longText);
  EXPECT_SOUND(2,
               (graphics.Scale(0, 400, 300, 2, 2, 0), graphics.DrawPixel(1, 400, 300, 1),
                batch.Vertices[batch.Count - 1].x == 1),
               "");
}

TEST_F(Allocation, AFailedLoadGivesNull) {
  vorel.ThreadStart = TTestThread::TStart::kWhenWaitedFor;
  for (const TImageFile& file : {MakePNG({6, 8}), MakeJPEG(TJPEGFormat::kBaseline)}) {
    const auto load = [&](std::string path) {
      auto* image = static_cast<TImageBuffer*>(file.IsPNG() ? vorel.LoadPNG(std::move(path), true, false)
                                                            : vorel.LoadJPEG(std::move(path), true, false));
      if (image) image->GetThread()->WaitTillFinished();
      return image != nullptr;
    };
    ExpectSoundFailures(file.Name.c_str(), load, testing::AnyOf(2, -1), folder.Write(file.Name, file.Bytes));
  }
}

#ifdef _WIN32
TEST(AllocationAtLaunch, AFailureLeavesAFrameworkThatIsSafeToUse) {
  const TStandIn oneSlot("joyGetNumDevs", [] { return 1U; });
  for (const TRendererKind kind : {kRendererDirect3D10, kRendererOpenGL33}) {
    bool starved = true;
    for (long nth = 0; starved; ++nth) {
      failingAllocation = allocationCount + nth;
      auto* vorel = TryNew<TVorel_WIN32>("starved", DefWindowProcA, false);
      IImageBuffer* image = nullptr;
      if (vorel) {
        vorel->SetupGraphicsRenderer(kind, 200, 100, false, false);
        vorel->ProcessMessage(kMessageLaunch, {});
        vorel->GetNativeMode();
        vorel->GetControllerName(0);
        image = vorel->newImageBuffer(1, 1, false, false, nullptr);
        if (IRenderer* renderer = vorel->GetRenderer()) renderer->DrawToBuffer(image);
      }
      starved = failingAllocation.exchange(-1) < allocationCount;
      EXPECT_TRUE(starved || (image && vorel->LastError == 0));
    }
  }
}
#endif

TEST_F(Allocation, DrawingMakesNone) {
  graphics.SetFont(&LoadFont(FontFile(FontSection("[Re]"))));
  IImageBuffer* image = vorel.newImageBuffer(1, 1, true, false, nullptr);
  graphics.Rotate(kPivotShapeCentre, 0, 0, 30, 0);
  renderer.Recording = false;
  const long before = allocationCount;
  for (const TBrushType type : {kBrushSolid, kBrushLinear, kBrushRadial}) {
    brush.SetType(type);
    for (const float thickness : {0, 2}) {
      graphics.DrawEllipse(type, 0, 0, 9000, 90, thickness, 1);
      graphics.DrawRectangle(type, 0, 0, 90, 90, thickness, 1);
    }
    graphics.DrawLine(type, 0, 0, 9, 9, 1);
    graphics.DrawPixel(type, 0, 0, 1);
    graphics.DrawText(type, 0, 0, "AAA", 1);
    graphics.DrawImage(image, 0, 0, 0, 0, 9, 9, 1);
  }
  EXPECT_EQ(allocationCount, before);
}

}  // namespace
}  // namespace vrl::test
