// The WMF decoder (DecoderMain.h).
#include "platform/qt/decoders/metafile/DecoderMain.h"

// Passes DrawWmf to DecoderMain, whose result becomes the process's exit code.
int main(int argc, char** argv) {
  using namespace platform::metafile;
  return DecoderMain(argc, argv, Kind::PlaceableWmf, DrawWmf);
}
