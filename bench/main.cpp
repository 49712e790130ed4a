// Prints one back end's rows of the table that scripts/bench shows. Given two large images, it also prints
// the rows that need no GPU.
#include <cstdio>
#include <cstdlib>

#include "bench.h"

namespace {

vrl::Vorel* vorel;
std::vector<std::string> arguments;

void ExitIfFailed() {
  if (vorel->LastError == vrl::kErrorNone) return;
  std::fprintf(stderr, "Vorel recorded error %d\n", vorel->LastError);
  std::exit(EXIT_FAILURE);
}

void Measure() {
  ExitIfFailed();
  vrl::bench::MeasureFrames(*vorel, arguments[0]);
  vrl::bench::MeasureLoadGrowth(*vorel, arguments[0]);
  if (arguments.size() == 3) {
    vrl::bench::MeasureTessellation(*vorel);
    vrl::bench::MeasureDecoding(*vorel, arguments[1], arguments[2]);
  }
  ExitIfFailed();
  PostQuitMessage(0);
}

}  // namespace

int main(int argc, char** argv) {
  arguments.assign(argv + 1, argv + argc);
  if (arguments.empty()) {
    std::fputs("usage: bench Direct3D|OpenGL [PNG JPEG]\n", stderr);
    return EXIT_FAILURE;
  }
  vorel = CreateVorel("Vorel benchmark", DefWindowProcA, false);
  vorel->SetupGraphicsRenderer(arguments[0] == "Direct3D" ? vrl::kRendererDirect3D10 : vrl::kRendererOpenGL33,
                               vrl::bench::kWidth, vrl::bench::kHeight, false, false);
  vorel->SetAppLaunchHandler(Measure);
  vorel->Run();
}
