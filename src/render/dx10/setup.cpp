/*
 * Brings up the Direct3D 10 renderer from its constructor. Setup makes the device and swap chain
 * first, then the back buffer view, the shaders with their input layout and constant buffers, the
 * vertex buffer, the blend states and the rasterizer state. It ignores the result of each step: a
 * failure is recorded as an error and the next step still runs, so a step that uses the device has
 * to check for it. Shaders are loaded as compiled bytecode from files.
 */
#include <cstddef>

#include "render/dx10/image_buffer_dx10.h"
#include "render/dx10/renderer_dx10.h"
#include "support/diagnostics.h"
#include "support/file_stream.h"

namespace vrl {
namespace {

constexpr const char* kVertexShaderFile = "Vorel_DirectX_VS.cso";

// The order is free, since the mode picks the slot in PixelShaders. A file that is missing or
// empty makes CreateShaders fail as a whole.
constexpr std::pair<TPostProcessMode, const char*> kPixelShaderFiles[] = {
    {kPostNoFX, "Vorel_DirectX_PS.cso"},
    {kPostFXAA, "Vorel_DirectX_PS_FXAA.cso"},
    {kPostBW, "Vorel_DirectX_PS_BW.cso"},
    {kPostEXP, "Vorel_DirectX_PS_EXP.cso"},
    {kPostIMP, "Vorel_DirectX_PS_IMP.cso"},
    {kPostFOVMASK, "Vorel_DirectX_PS_FOVMASK.cso"},
    {kPostSATURATE, "Vorel_DirectX_PS_SATURATE.cso"},
};

// The semantic names and formats have to agree with the input signature of the vertex shader.
// Offsets follow TVertex by themselves, but the formats do not: they expect three floats from x,
// four from r and two from u.
constexpr D3D10_INPUT_ELEMENT_DESC kVertexElements[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, offsetof(TVertex, x), D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, offsetof(TVertex, r), D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, offsetof(TVertex, u), D3D10_INPUT_PER_VERTEX_DATA, 0},
};

/// Empty if the file cannot be read.
std::string ReadBytecode(TVorel* framework, const char* fileName) {
  TFileStream stream(framework, fileName, kFileRead);
  std::string bytes(stream.GetSize(), '\0');
  // Cuts the string to what was really read: if the size was 100 and Read returned 60, 60 bytes
  // remain and no zeros trail the bytecode.
  bytes.resize(stream.Read(bytes.data(), static_cast<int32_t>(bytes.size())));
  return bytes;
}

// The size must be a multiple of 16, so 64 is accepted and 60 is refused. Default usage without
// CPU access means the content cannot be mapped and has to be copied in.
bool CreateConstantBuffer(ID3D10Device& device, UINT size, ID3D10Buffer** buffer) {
  const D3D10_BUFFER_DESC description{size, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
  return device.CreateBuffer(&description, nullptr, buffer) == S_OK;
}

}  // namespace

// For colour, the operation joins source times Source with target times Destination. With
// kBlendAlpha, a source of 0.8 at alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5. SUBTRACT takes the
// target term from the source term, and REV_SUBTRACT the source term from the target term.
const std::array<TRenderer_WIN32_DX10::TBlendSetting, 5> TRenderer_WIN32_DX10::kBlendSettings = {{
    {kBlendAlpha, &TRenderer_WIN32_DX10::BlendStateMode1, D3D10_BLEND_SRC_ALPHA, D3D10_BLEND_INV_SRC_ALPHA,
     D3D10_BLEND_OP_ADD},
    {kBlendAdd, &TRenderer_WIN32_DX10::BlendStateMode0, D3D10_BLEND_SRC_ALPHA, D3D10_BLEND_INV_SRC_ALPHA,
     D3D10_BLEND_OP_ADD},
    {kBlendFilter, &TRenderer_WIN32_DX10::BlendStateMode2, D3D10_BLEND_INV_DEST_COLOR, D3D10_BLEND_ZERO,
     D3D10_BLEND_OP_ADD},
    {kBlendReverseSubtract, &TRenderer_WIN32_DX10::BlendStateMode3, D3D10_BLEND_SRC_COLOR,
     D3D10_BLEND_DEST_COLOR, D3D10_BLEND_OP_REV_SUBTRACT},
    {kBlendSubtract, &TRenderer_WIN32_DX10::BlendStateMode4, D3D10_BLEND_SRC_COLOR, D3D10_BLEND_DEST_COLOR,
     D3D10_BLEND_OP_SUBTRACT},
}};

TRenderer_WIN32_DX10::TRenderer_WIN32_DX10(TVorel* framework, HWND window, TDisplayMode display, bool log) {
  VRL_TRACE(log);
  // Has to come first, because it is handed the framework, window, display and log flag that the
  // setup steps read.
  Constructor(framework, window, display, log);
  Nullify();
  Setup();
}

TRenderer_WIN32_DX10::~TRenderer_WIN32_DX10() {
  VRL_TRACE(Log);
  Destructor();
}

// The members start out NULL, so only the log line is left to do.
void TRenderer_WIN32_DX10::Nullify() { VRL_TRACE(Log); }

void TRenderer_WIN32_DX10::Setup() {
  VRL_TRACE(Log);
  Setup_DeviceAndSwapChain();
  Setup_RenderTarget();
  DrawToScreen();
  Setup_ShadersAndInputLayout();
  Setup_VertexBuffer();
  Setup_BlendStates();
  Setup_RasterizerState();
  FinishSetup();
}

bool TRenderer_WIN32_DX10::Setup_DeviceAndSwapChain() {
  VRL_TRACE(Log);
  if (CreateDevice()) return true;
  // This one error line shows its code unsigned.
  if (Log) WriteErrorLine(static_cast<uint32_t>(kErrorCreation));
  Framework->LastError = SetupError = kErrorCreation;
  return false;
}

// Makes the device and the swap chain in one call, sized and formatted from Display, on the
// adapter that Display.Adapter numbers.
bool TRenderer_WIN32_DX10::CreateDevice() {
  DXGI_SWAP_CHAIN_DESC description{};
  description.BufferDesc.Width = Display.Width;
  description.BufferDesc.Height = Display.Height;
  description.BufferDesc.RefreshRate = {0, 1};
  description.BufferDesc.Format = kPixelFormat;
  description.SampleDesc = {1, 0};
  description.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  description.BufferCount = 1;
  description.OutputWindow = Window;
  description.Windowed = !Display.Fullscreen;
  // After Present the content of the back buffer is undefined, so a frame cannot build on the one
  // before.
  description.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;

  const ComPtr<IDXGIFactory> factory = MakeDXGIFactory();
  ComPtr<IDXGIAdapter> adapter;
  // EnumAdapters fails for an index past the last adapter, so a wrong Display.Adapter ends here.
  if (!factory || factory->EnumAdapters(Display.Adapter, &adapter) != S_OK) return false;
  ComPtr<IDXGISwapChain> swapChain;
  ComPtr<ID3D10Device> device;
  if (D3D10CreateDeviceAndSwapChain(adapter.Get(), D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION,
                                    &description, &swapChain, &device) != S_OK) {
    return false;
  }
  // Stored together after success, so the members are either both set or both still NULL.
  // Setup_RenderTarget relies on this: it tests D3DDevice and then uses SwapChain.
  SwapChain = swapChain;
  D3DDevice = device;
  Device = D3DDevice.Get();
  return true;
}

bool TRenderer_WIN32_DX10::Setup_RenderTarget() {
  VRL_TRACE(Log);
  if (!D3DDevice) return false;
  ComPtr<ID3D10Texture2D> backBuffer;
  if (SwapChain->GetBuffer(0, IID_PPV_ARGS(&backBuffer)) != S_OK) return FailSetup(kErrorGraphics);
  // The view keeps its own reference to the back buffer, so the local one may go at the end of the
  // method.
  BackBufferView = MakeTargetView(*D3DDevice.Get(), *backBuffer.Get());
  return BackBufferView || FailSetup(kErrorGraphics);
}

bool TRenderer_WIN32_DX10::Setup_ShadersAndInputLayout() {
  VRL_TRACE(Log);
  if (!D3DDevice) return false;
  if (!CreateShaders()) return FailSetup(kErrorGraphics);
  D3DDevice->IASetInputLayout(InputLayout.Get());
  return (CreateConstantBuffer(*D3DDevice.Get(), sizeof Projection, &VSConstantBuffer) &&
          CreateConstantBuffer(*D3DDevice.Get(), sizeof PSConstants, &PSConstantBuffer)) ||
         FailSetup(kErrorGraphics);
}

// Stops at the first shader that fails; those made before it stay in their members.
bool TRenderer_WIN32_DX10::CreateShaders() {
  const std::string vertexCode = ReadBytecode(Framework, kVertexShaderFile);
  if (vertexCode.empty() ||
      D3DDevice->CreateVertexShader(vertexCode.data(), vertexCode.size(), &VertexShader) != S_OK) {
    return false;
  }
  for (const auto& [mode, fileName] : kPixelShaderFiles) {
    const std::string code = ReadBytecode(Framework, fileName);
    if (code.empty() || D3DDevice->CreatePixelShader(code.data(), code.size(), &PixelShaders[mode]) != S_OK) {
      return false;
    }
  }
  // Direct3D checks the elements against the input signature inside the vertex bytecode, which is
  // why vertexCode is kept until here.
  return D3DDevice->CreateInputLayout(kVertexElements, std::size(kVertexElements), vertexCode.data(),
                                      vertexCode.size(), &InputLayout) == S_OK;
}

bool TRenderer_WIN32_DX10::Setup_VertexBuffer() {
  VRL_TRACE(Log);
  if (!D3DDevice) return false;
  // One byte is less than a vertex, so this buffer can be bound but holds nothing to draw. Dynamic
  // usage permits creation without initial data.
  const D3D10_BUFFER_DESC placeholder{1, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER,
                                      D3D10_CPU_ACCESS_WRITE, 0};
  if (D3DDevice->CreateBuffer(&placeholder, nullptr, &VertexBuffer) != S_OK) return FailSetup(kErrorGraphics);
  BindVertexBuffer();
  return true;
}

bool TRenderer_WIN32_DX10::Setup_BlendStates() {
  VRL_TRACE(Log);
  if (!D3DDevice) return false;
  for (const TBlendSetting& setting : kBlendSettings) {
    D3D10_BLEND_DESC description{};
    description.BlendEnable[0] = TRUE;
    // The zeroed description would mask out every channel, and nothing would be written.
    description.RenderTargetWriteMask[0] = D3D10_COLOR_WRITE_ENABLE_ALL;
    description.SrcBlend = setting.Source;
    description.DestBlend = setting.Destination;
    // Direct3D 10 does not accept colour factors for alpha, and some table rows have them, so
    // alpha uses ONE for both. Under ADD, 0.25 onto 0.5 gives 0.75.
    description.SrcBlendAlpha = description.DestBlendAlpha = D3D10_BLEND_ONE;
    description.BlendOp = description.BlendOpAlpha = setting.Operation;
    if (D3DDevice->CreateBlendState(&description, &(this->*setting.State)) != S_OK) {
      return FailSetup(kErrorGraphics);
    }
  }
  return true;
}

bool TRenderer_WIN32_DX10::Setup_RasterizerState() {
  VRL_TRACE(Log);
  if (!D3DDevice) return false;
  D3D10_RASTERIZER_DESC description{};
  description.FillMode = D3D10_FILL_SOLID;
  // With no culling, a triangle is drawn whichever way it winds, even when a projection mirrors
  // it. The fields left at zero turn off scissoring, depth clipping and multisampling.
  description.CullMode = D3D10_CULL_NONE;
  description.FrontCounterClockwise = TRUE;
  description.AntialiasedLineEnable = TRUE;
  if (D3DDevice->CreateRasterizerState(&description, &RasterizerState) != S_OK) {
    return FailSetup(kErrorGraphics);
  }
  D3DDevice->RSSetState(RasterizerState.Get());
  return true;
}

}  // namespace vrl
