// Compiles one HLSL file for the build. Includes are looked up beside the source.
#include <d3dcompiler.h>
#include <wrl/client.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: compile_hlsl PROFILE SOURCE OUTPUT\n", stderr);
    return 2;
  }
  const std::filesystem::path source = std::filesystem::absolute(argv[2]);
  const std::filesystem::path output = std::filesystem::absolute(argv[3]);
  std::filesystem::current_path(source.parent_path());

  Microsoft::WRL::ComPtr<ID3DBlob> code;
  Microsoft::WRL::ComPtr<ID3DBlob> messages;
  const HRESULT result =
      D3DCompileFromFile(source.filename().c_str(), nullptr, D3D_COMPILE_STANDARD_FILE_INCLUDE, "main",
                         argv[1], 0, 0, &code, &messages);
  // Wine does not terminate this text.
  if (messages) std::fwrite(messages->GetBufferPointer(), 1, messages->GetBufferSize(), stderr);
  if (SUCCEEDED(result) && SUCCEEDED(D3DWriteBlobToFile(code.Get(), output.c_str(), TRUE))) return 0;
  std::fprintf(stderr, "cannot compile %s into %s\n", argv[2], argv[3]);
  return 1;
}
