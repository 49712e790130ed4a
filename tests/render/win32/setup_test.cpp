/*
 * Launches the renderer in healthy and in damaged surroundings and checks the log, LastError and
 * what can still be drawn. Damage comes from two sources: shader files spoiled in a scratch
 * folder, and TStandIn objects that replace a system function or a COM method while they live.
 * Most failures go through ExpectSafeFailure, which launches a fresh stage and then uses its
 * renderer as a host would. The OpenGL tests also cover the choice of context and the swap
 * interval.
 */
#include <d3d10.h>

#include <filesystem>
#include <optional>

#include "core/win32/com.h"
#include "harness/scratch_folder.h"
#include "harness/win32/stage.h"
#include "harness/win32/stand_in.h"
#include "render/opengl/gl.h"
#include "render/renderer.h"

namespace vrl::test {
namespace {

namespace fs = std::filesystem;

/// Makes the current directory one with copies of the shaders, for a test to damage.
class TShaderCopies : public TScratchFolder {
 public:
  // Direct3D's compiled shaders lie in the current directory and OpenGL's sources in its shaders
  // folder, so both places are copied. The switch of directory comes last, because the paths
  // copied from are relative to the old one.
  TShaderCopies() {
    fs::copy("shaders", Path("shaders"));
    for (const auto& file : fs::directory_iterator(".")) {
      if (file.path().extension() == ".cso") fs::copy_file(file, Path(file.path().filename().string()));
    }
    fs::current_path(Path(""));
  }
  // Runs before the base class's destructor, so the process has left the scratch folder by then.
  // Windows does not remove a directory that is still current.
  ~TShaderCopies() { fs::current_path(Home); }

 private:
  // Set before the constructor's body runs, and therefore still the directory the tests were
  // started in.
  fs::path Home = fs::current_path();
};

/// Launches with logging, and returns the lines from the renderer's constructor to the frame timer.
TLines LaunchLog(std::optional<TStage>& stage, TRendererKind kind) {
  // The caller owns the stage, so it outlives the logging and can be examined afterwards.
  const TLines log = LogOf([&] { stage.emplace(kind, true); });
  return {std::ranges::find(log, "CALL: vrl::TVorel_WIN32::CreateVorelWindow") + 1,
          std::ranges::find(log, "CALL: vrl::TVorel_WIN32::InitializeTimer")};
}

// What a failed set-up must still be able to do. Clearing needs a working render target, so it is
// expected when the failure came after that step.
enum class TLeft { kNothing, kClearing };

/// Set-up must fail with that one error, and leave a renderer that is safe to use and draws no shapes.
void ExpectSafeFailure(TRendererKind kind, TErrorCode error, const std::string& line, TLeft left) {
  std::optional<TStage> stage;
  TLines errors = LaunchLog(stage, kind);
  // What remains are the error lines. Comparing them with a single line also proves that one
  // failure is not reported twice.
  std::erase_if(errors, [](const std::string& each) { return each.starts_with("CALL: "); });
  EXPECT_EQ(errors, TLines{line});
  EXPECT_EQ(stage->vorel.LastError, error);

  // Takes a host's usual path through a renderer that failed to set up. The logged lines are
  // dropped; the calls have to return, and the checks inside have to hold.
  LogOf([&] {
    auto* image = static_cast<TImageBuffer*>(stage->Upload({1, 1, {kRedPixel}}, false));
    image->Lock();
    image->Unlock();
    stage->renderer.DrawToBuffer(image);
    stage->renderer.DrawToScreen();
    stage->renderer.Present();
    stage->renderer.Clear(0, 0, 1);
    stage->Fill({1, 0, 0, 1});
    stage->Show(image);
    image->Release();
    // The fill and the image drawn above must not have queued any vertices.
    EXPECT_EQ(static_cast<TRenderer&>(stage->renderer).GetVertexBatch()->Count, 0U);
    if (left == TLeft::kClearing) {
      // The whole screen keeps the blue of the clear, so neither the red fill nor the red image
      // came through.
      EXPECT_EQ(stage->Read().Count(kBluePixel), TStage::kWidth * TStage::kHeight);
    }
  });
}

ComPtr<IDXGISwapChain> lastSwapChain;

/// Notes the swap chain, so that a test can stand in for its methods.
HRESULT CreateDeviceAndNote(IDXGIAdapter* adapter, D3D10_DRIVER_TYPE type, HMODULE software, UINT flags,
                            UINT version, DXGI_SWAP_CHAIN_DESC* description, IDXGISwapChain** swapChain,
                            ID3D10Device** device) {
  const HRESULT result =
      SystemFunction<decltype(CreateDeviceAndNote)>("d3d10", "D3D10CreateDeviceAndSwapChain")(
          adapter, type, software, flags, version, description, swapChain, device);
  lastSwapChain = *swapChain;
  return result;
}

class Direct3DFailure : public testing::Test {
 protected:
  // Lets go of the swap chain while the healthy stage still exists, because the fixture's members
  // are destroyed after TearDown.
  void TearDown() override { lastSwapChain.Reset(); }

  // Must be declared before the stage, so that it is in place when the stage creates its swap
  // chain.
  TStandIn watch{"D3D10CreateDeviceAndSwapChain", CreateDeviceAndNote};
  TStage healthy{kRendererDirect3D10, false, true};
  // A method replaced through this device is replaced for devices created later as well. The
  // set-up test relies on that, since it launches a second stage with a device of its own.
  ID3D10Device* device = static_cast<ID3D10Device*>(static_cast<TRenderer&>(healthy.renderer).GetDevice());
};

using Launching = TBackEndTest;
ON_BOTH_BACK_ENDS(Launching);

TEST_P(Launching, LogsEachStepAndEachFrameOperation) {
  const std::string own = IsDirect3D() ? "TRenderer_WIN32_DX10" : "TRenderer_WIN32_OpenGL3";
  const std::string buffer = IsDirect3D() ? "TImageBuffer_WIN32_DX10" : "TImageBuffer_OpenGL";
  TLines expected = {own + "::" + own, "TRenderer::Constructor", "TRenderer::InitVertexBuffer"};
  for (const char* step : {"Nullify", "Setup", "Setup_DeviceAndSwapChain", "Setup_RenderTarget",
                           "DrawToScreen", "Render", "Setup_ShadersAndInputLayout"}) {
    expected.push_back(own + "::" + step);
  }
  // Direct3D loads eight shader files and OpenGL six. OpenGL reads each through a file stream,
  // which logs a line of its own before the name is translated.
  for (int file = 0; file < (IsDirect3D() ? 8 : 6); ++file) {
    if (!IsDirect3D()) expected.emplace_back("TVorel::newFileStream");
    expected.emplace_back("TVorel_WIN32::TranslateFileName");
  }
  expected.push_back(own + "::Setup_VertexBuffer");
  if (IsDirect3D()) expected.push_back(own + "::Setup_BlendStates");
  expected.insert(expected.end(), {own + "::Setup_RasterizerState", "TVorel_WIN32::UpdateRenderWindow"});
  std::optional<TStage> stage;
  EXPECT_EQ(LaunchLog(stage, GetParam()), Calls(expected));
  EXPECT_EQ(stage->vorel.LastError, 0);

  // DrawToBuffer and Present each log a Render of their own, so drawing that is still pending goes
  // out before the target changes or the frame is shown.
  expected = {"TVorel_WIN32::newImageBuffer",
              buffer + "::" + buffer,
              "TImageBuffer::Constructor",
              "TVorel_WIN32::newThread",
              "TThread_WIN32::TThread_WIN32",
              buffer + "::CreateBuffer",
              own + "::DrawToBuffer",
              own + "::Render",
              buffer + "::GetRenderTargetView",
              own + "::Present",
              own + "::Render",
              "TImageBuffer::Release",
              buffer + "::DestroyBuffer"};
  if (!IsDirect3D()) std::erase(expected, buffer + "::GetRenderTargetView");
  EXPECT_EQ(LogOf([&] {
              IImageBuffer* image = stage->vorel.newImageBuffer(1, 1, false, false, nullptr);
              stage->renderer.DrawToBuffer(image);
              stage->renderer.Present();
              image->Release();
            }),
            Calls(expected));
}

TEST_P(Launching, AMissingOrBrokenShaderIsAnError) {
  const TShaderCopies copies;
  const std::string file = IsDirect3D() ? "Vorel_DirectX_PS_BW.cso" : "shaders/Vorel_OpenGL_PS_BW.frag";
  const std::string good = copies.Read(file);
  // In GLSL the last of these compiles, and fails to link.
  for (const std::string& broken :
       {good.substr(0, good.size() - 9), std::string("#version 330\nvoid f() {}")}) {
    copies.Write(file, broken);
    ExpectSafeFailure(GetParam(), 10, "ERROR: 10", TLeft::kClearing);
  }
  ASSERT_TRUE(fs::remove(file)) << "shader files must not stay open";
  ExpectSafeFailure(GetParam(), 10, "ERROR: 10", TLeft::kClearing);
}

TEST_F(Direct3DFailure, InAnySetupStepStaysInLastError) {
  const auto fail = [] { return E_FAIL; };
  const auto expectFailure = [](const TStandIn&, TLeft left) {
    ExpectSafeFailure(kRendererDirect3D10, 10, "ERROR: 10", left);
  };
  // Without a render target there is nothing to clear. The two steps below fail after the target
  // exists, so clearing must go on working.
  expectFailure({device, &ID3D10Device::CreateRenderTargetView, fail}, TLeft::kNothing);
  // S_FALSE counts as success for the SUCCEEDED macro, yet set-up must treat it as a failure.
  expectFailure({device, &ID3D10Device::CreateBlendState, [] { return S_FALSE; }}, TLeft::kClearing);
  expectFailure({device, &ID3D10Device::CreateRasterizerState, fail}, TLeft::kClearing);

  const TStandIn noDevice("D3D10CreateDeviceAndSwapChain", fail);
  // The log shows the code unsigned here: -1 has the same 32 bits as 4294967295. The OpenGL
  // failures are logged as -1.
  ExpectSafeFailure(kRendererDirect3D10, -1, "ERROR: 4294967295", TLeft::kNothing);
}

TEST_F(Direct3DFailure, InOneFrameDoesNotHarmTheNext) {
  IImageBuffer* image = healthy.Upload({1, 1, {kRedPixel}});
  const auto fail = [] { return E_OUTOFMEMORY; };
  const auto draw = [&] {
    healthy.renderer.Clear(0, 0, 0);
    healthy.Show(image);
    return std::pair(healthy.Read().Count(kRedPixel), TakeError(healthy.vorel));
  };
  const auto drawWith = [&](const TStandIn&) { return draw(); };
  EXPECT_EQ(draw(), std::pair(1, 0));
  // The image was drawn successfully just before, so finding no red pixel shows that the view is
  // requested again for the next draw.
  EXPECT_EQ(drawWith({device, &ID3D10Device::CreateShaderResourceView, fail}), std::pair(0, 10));
  {
    const TStandIn noBuffer(device, &ID3D10Device::CreateBuffer, fail);
    healthy.Show(image);
    EXPECT_EQ(TakeError(healthy.vorel), 10);
  }
  // The same image appears again, so neither failure has marked it or the renderer as unusable.
  EXPECT_EQ(draw(), std::pair(1, 0));

  const TStandIn covered(lastSwapChain.Get(), &IDXGISwapChain::Present,
                         [](IDXGISwapChain*, UINT interval, UINT) {
                           EXPECT_EQ(interval, 1U);
                           // A status code and not a failing HRESULT, but Present must still
                           // record it as error 10.
                           return DXGI_STATUS_OCCLUDED;
                         });
  healthy.renderer.Present();
  EXPECT_EQ(healthy.vorel.LastError, 10);
}

PROC LookUpGL(const char* name) {
  return SystemFunction<decltype(LookUpGL)>("opengl32", "wglGetProcAddress")(name);
}

template <class Function>
PROC AsProc(Function function) {
  // The unary plus turns a lambda into a plain function pointer, which works only if it captures
  // nothing.
  return reinterpret_cast<PROC>(reinterpret_cast<void*>(+function));
}

TEST(OpenGLSetup, FailingToGetAContextIsAnError) {
  const auto expectFailure = [](const TStandIn&) {
    ExpectSafeFailure(kRendererOpenGL33, -1, "ERROR: -1", TLeft::kNothing);
  };
  // One null answer serves both functions below: as pixel format 0, which means failure, and as a
  // missing context.
  const auto nothing = []() -> void* { return nullptr; };
  expectFailure({"ChoosePixelFormat", nothing});
  expectFailure({"wglCreateContext", nothing});
  // The driver offers the function here but the call yields no context, which is an error. A
  // driver that lacks the function altogether gets the legacy context instead, as the next test
  // shows.
  expectFailure({"wglGetProcAddress", [](const char* name) {
                   const bool refuse = std::string_view(name) == "wglCreateContextAttribsARB";
                   return refuse ? AsProc([]() -> HGLRC { return nullptr; }) : LookUpGL(name);
                 }});
}

TEST(OpenGLSetup, FallsBackOnTheLegacyContext) {
  const TStandIn oldDriver("wglGetProcAddress", [](const char* name) {
    return std::string_view(name) == "wglCreateContextAttribsARB" ? nullptr : LookUpGL(name);
  });
  TStage stage(kRendererOpenGL33);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << "a core context would have refused this";
  stage.Fill({0, 1, 0, 1});
  EXPECT_THAT(stage.Read().At(5, 5), Looks(kGreenPixel));
  EXPECT_EQ(stage.vorel.LastError, 0);
}

TEST(OpenGLSetup, HonoursVSync) {
  for (const bool vsync : {false, true}) {
    const TStage stage(kRendererOpenGL33, false, vsync);
    // The interval belongs to the current context, so the stage has to be alive while it is read.
    EXPECT_EQ(wglGetSwapIntervalEXT(), vsync ? 1 : 0);
  }
}

}  // namespace
}  // namespace vrl::test
