#pragma once
// The metafile decoders: processes of their own that the program starts for
// every metafile it shows, so that a file that crashes or loops the old C
// parsers behind them costs the program a refused picture, never itself.
// One for WMF, one for EMF, so that each loads only its own libraries.
//
//   ladovir-wmf-decoder WIDTH HEIGHT BYTES < file > pixels
//   ladovir-emf-decoder WIDTH HEIGHT BYTES < file > pixels
//
// Each reads the metafile on its standard input and writes the picture
// drawn at WIDTH x HEIGHT pixels (0 0: at its own size) as its width and
// height, two 32-bit numbers, and its premultiplied ARGB pixels, in this
// machine's byte order. BYTES is the largest picture the program takes, the
// bound of the file read and of the pixels drawn. Exits with 1 on a file it
// cannot draw or a picture past the bound, 2 on wrong arguments.

#include "platform/qt/decoders/metafile/Drawing.h"

namespace platform::metafile {

using Draw = bool (*)(std::vector<unsigned char>& bytes, Size size, std::int64_t maxBytes, Pixels& out);

// The whole of a decoder, for metafiles of kind `drawn` (a placeable WMF
// stands for both WMF kinds).
int DecoderMain(int argc, char** argv, Kind drawn, Draw draw);

}  // namespace platform::metafile
