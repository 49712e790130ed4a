// Hosts that are already built call by position: moving or inserting an operation breaks every one of them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "harness/slot.h"
#include "vrl/vorel.h"

namespace vrl::test {
namespace {

/// Picks an overload by its parameters.
template <class... Params>
struct TTaking {
  // Params are fixed by the struct while the result and the interface are deduced, so exactly one
  // overload can match: Taking<float>(&I::Add) picks the one that takes a float. Parameter types
  // must match exactly, without conversions, and a const method does not match.
  template <class Result, class Interface>
  auto operator()(Result (Interface::*method)(Params...)) const {
    return method;
  }
};

// An object for each parameter list, so that a test can write the choice like a function call.
template <class... Params>
constexpr TTaking<Params...> Taking;

// Expects the methods to fill the slots 0, 1, 2 and so on, in the order they are passed. A swap, a
// gap or an inserted operation shifts a slot and fails. An operation appended to the end of an
// interface shifts nothing, so it goes unnoticed until it is added to the list as well.
template <class... Methods>
void ExpectOrder(Methods... methods) {
  size_t expected = 0;
  for (const size_t slot : {SlotOf(methods)...}) EXPECT_EQ(slot, expected++);
}

TEST(SlotOrder, Vorel) {
  using I = Vorel;
  // The order is a contract and not quite alphabetical: GetRenderer comes before Convert, for
  // example. A name given without Taking must have a single overload; adding another one stops
  // this from compiling.
  ExpectOrder(&I::LoadJPEG, &I::LoadPNG, &I::newFileStream, &I::newFont, &I::newGraphics2D,
              &I::newImageBuffer, &I::newList, &I::newQueue, &I::newStack, &I::newThread, &I::GetRenderer,
              &I::Convert, &I::CaptureController, &I::Cosine, &I::GetControllerConnectionStatus,
              &I::GetControllerCount, &I::GetControllerName, &I::GetFrequency, &I::GetGraphicsAdapterCount,
              &I::GetGraphicsAdapterInfo, &I::GetGraphicsAdapterMode, &I::GetGraphicsAdapterModeCount,
              &I::GetNativeMode, &I::ReleaseController, &I::Run, &I::SetFrequency, &I::SetToNativeMode,
              &I::SetupGraphicsRenderer, &I::Sine, &I::SetAppActivationHandler, &I::SetAppDeactivationHandler,
              &I::SetAppLaunchHandler, &I::SetAppTerminateHandler, &I::SetControllerButtonDownHandler,
              &I::SetControllerButtonUpHandler, &I::SetControllerMoveHandler, &I::SetControllerPOVMoveHandler,
              &I::SetKeyDownHandler, &I::SetKeyUpHandler, &I::SetLoopFunction, &I::SetMouseDownHandler,
              &I::SetMouseMoveHandler, &I::SetMouseUpHandler, &I::SetMouseWheelHandler,
              &I::SetTouchEndHandler, &I::SetTouchMoveHandler, &I::SetTouchStartHandler);
}

TEST(SlotOrder, IThread) {
  using I = IThread;
  ExpectOrder(&I::Release, &I::IsRunning, &I::Run, &I::WaitTillFinished);
}

TEST(SlotOrder, IFileStream) {
  using I = IFileStream;
  // These are slots 0 to 20. TFileStream also has ReadUInt and WriteUInt, which are not in this
  // list.
  ExpectOrder(&I::CopyFrom, &I::GetHandle, &I::GetFileName, &I::GetPosition, &I::GetSize, &I::Read,
              &I::ReadChar, &I::ReadInt, &I::ReadFloat, &I::ReadCString, &I::ReadString, &I::ReadShort,
              &I::Seek, &I::SetPosition, &I::Write, &I::WriteChar, &I::WriteInt, &I::WriteFloat,
              &I::WriteCString, &I::WriteString, &I::WriteShort);
}

TEST(SlotOrder, IList) {
  using I = IList;
  // Each overloaded operation has its four forms side by side, in the order uint32_t, int32_t,
  // float, void*. The typed getters run the other way, from GetPointer to GetUInt. Add takes slots
  // 0 to 3, IndexOf 10 to 13, Insert 14 to 17 and Replace 20 to 23.
  ExpectOrder(Taking<uint32_t>(&I::Add), Taking<int32_t>(&I::Add), Taking<float>(&I::Add),
              Taking<void*>(&I::Add), &I::Clear, &I::GetPointer, &I::GetFloat, &I::GetInt, &I::GetUInt,
              &I::GetCount, Taking<uint32_t>(&I::IndexOf), Taking<int32_t>(&I::IndexOf),
              Taking<float>(&I::IndexOf), Taking<void*>(&I::IndexOf), Taking<uint32_t, uint32_t>(&I::Insert),
              Taking<uint32_t, int32_t>(&I::Insert), Taking<uint32_t, float>(&I::Insert),
              Taking<uint32_t, void*>(&I::Insert), &I::RemoveAt, &I::Swap,
              Taking<uint32_t, uint32_t>(&I::Replace), Taking<uint32_t, int32_t>(&I::Replace),
              Taking<uint32_t, float>(&I::Replace), Taking<uint32_t, void*>(&I::Replace));
}

TEST(SlotOrder, IQueue) {
  using I = IQueue;
  // The typed reads take slots 2 to 5, pointer first, and the Enqueue overloads 6 to 9, pointer
  // last.
  ExpectOrder(&I::Clear, &I::GetCount, &I::DequeuePointer, &I::DequeueFloat, &I::DequeueInt, &I::DequeueUInt,
              Taking<uint32_t>(&I::Enqueue), Taking<int32_t>(&I::Enqueue), Taking<float>(&I::Enqueue),
              Taking<void*>(&I::Enqueue));
}

TEST(SlotOrder, IStack) {
  using I = IStack;
  // Laid out like IQueue, with the pops in slots 2 to 5 and the pushes in 6 to 9.
  ExpectOrder(&I::Clear, &I::GetCount, &I::PopPointer, &I::PopFloat, &I::PopInt, &I::PopUInt,
              Taking<uint32_t>(&I::Push), Taking<int32_t>(&I::Push), Taking<float>(&I::Push),
              Taking<void*>(&I::Push));
}

TEST(SlotOrder, IRenderer) {
  using I = IRenderer;
  // The post-process setters start at slot 5. Distort sits between IMP and FOVMASK and has to be
  // listed, or every later setter would seem one slot too far along.
  ExpectOrder(&I::Clear, &I::DrawToBuffer, &I::DrawToScreen, &I::Present, &I::Render, &I::SetPostProcess_NoFX,
              &I::SetPostProcess_FXAA, &I::SetPostProcess_BW, &I::SetPostProcess_EXP, &I::SetPostProcess_IMP,
              &I::SetPostProcess_Distort, &I::SetPostProcess_FOVMASK, &I::SetPostProcess_SATURATE);
}

TEST(SlotOrder, IImageBuffer) {
  using I = IImageBuffer;
  ExpectOrder(&I::GetHeight, &I::GetIsBGRA, &I::GetReady, &I::GetWidth, &I::Release, &I::WaitForReady);
}

TEST(SlotOrder, IGraphics2D) {
  using I = IGraphics2D;
  ExpectOrder(&I::Rotate, &I::Scale, &I::Transform, &I::GetBrush, &I::ClearTransforms, &I::DrawImage,
              &I::DrawEllipse, &I::DrawLine, &I::DrawPixel, &I::DrawRectangle, &I::DrawText, &I::GetFont,
              &I::SetFont);
}

TEST(SlotOrder, IBrush) {
  using I = IBrush;
  // Where a setter takes either separate colours or a TColorPair, the separate form has the lower
  // slot: 7 and 8 for the linear gradient, 9 and 10 for the radial one. SetColor likewise has its
  // four floats in slot 13 and the TColor in 14.
  ExpectOrder(&I::Release, &I::GetAngle, &I::GetAutoGradient, &I::GetColor, &I::GetColors, &I::GetType,
              &I::SetSolid, Taking<TColor, TColor, float>(&I::SetLinearGradient),
              Taking<TColorPair, float>(&I::SetLinearGradient), Taking<TColor, TColor>(&I::SetRadialGradient),
              Taking<TColorPair>(&I::SetRadialGradient), &I::SetAngle, &I::SetAutoGradient,
              Taking<float, float, float, float>(&I::SetColor), Taking<TColor>(&I::SetColor),
              Taking<TColor, TColor>(&I::SetColors), Taking<TColorPair>(&I::SetColors), &I::SetType);
}

TEST(SlotOrder, IFontDefinition) {
  using I = IFontDefinition;
  ExpectOrder(&I::GetStyleData, &I::GetFileName, &I::GetSize, &I::GetStyle, &I::GetTextWidth,
              &I::IsStyleAvailable, &I::SetSize, &I::SetStyle);
}

// A macro, since the name of an overload set cannot be passed to a function.
#define EXPECT_GROUP(name)                                          \
  forEachSource([&](auto taking) {                                  \
    if constexpr (requires { taking(&ITypeConverter::name); }) {    \
      EXPECT_EQ(SlotOf(taking(&ITypeConverter::name)), expected++); \
    }                                                               \
  })

TEST(SlotOrder, ITypeConverter) {
  size_t expected = 0;
  // Calls visit once for each of the eleven source types. The comma fold goes from left to right,
  // so the tuple's order is the order expected of the slots within a group.
  const auto forEachSource = [](auto visit) {
    std::apply([&](auto... sources) { (visit(sources), ...); },
               std::tuple(Taking<const std::string&>, Taking<const char*>, Taking<double>, Taking<float>,
                          Taking<uint32_t>, Taking<uint16_t>, Taking<uint8_t>, Taking<int32_t>,
                          Taking<int16_t>, Taking<char>, Taking<bool>));
  };
  // Each of these lines passes over all eleven sources and counts on from the group before it. The
  // macro uses the local names expected and forEachSource, so they must keep those names.
  EXPECT_GROUP(ToBool);
  EXPECT_GROUP(ToChar);
  EXPECT_GROUP(ToShort);
  EXPECT_GROUP(ToInt);
  EXPECT_GROUP(ToUChar);
  EXPECT_GROUP(ToUShort);
  EXPECT_GROUP(ToUInt);
  EXPECT_GROUP(ToFloat);
  EXPECT_GROUP(ToDouble);
  EXPECT_GROUP(ToCString);
  EXPECT_GROUP(ToString);
  // Eleven groups of eleven sources would make 121, and 12 of those conversions do not exist.
  // Since the macro skips an overload it cannot find, a changed signature could slip by in
  // silence; the total brings it to light.
  EXPECT_EQ(expected, 109U);
}

}  // namespace
}  // namespace vrl::test
