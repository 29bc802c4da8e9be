// A Windows metafile drawn by libwmf's raster device, straight at the size
// asked for, so that a picture stretched over the window is drawn from its
// vectors rather than blown up from a small raster.

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include "platform/qt/decoders/metafile/Drawing.h"

namespace platform::metafile {

namespace {

// libwmf's true-colour pixel: 7 bits of transparency above the colour.
std::uint32_t Premultiplied(int gd) {
  const unsigned transparency = static_cast<unsigned>(gd >> 24) & 0x7F;
  const unsigned alpha = 255 - (transparency * 255 + 63) / 127;
  const auto scale = [alpha](unsigned c) { return (c * alpha + 127) / 255; };
  const unsigned r = scale((gd >> 16) & 0xFF), g = scale((gd >> 8) & 0xFF), b = scale(gd & 0xFF);
  return alpha << 24 | r << 16 | g << 8 | b;
}

struct Api {
  wmfAPI* api = nullptr;
  ~Api() {
    if (api) wmf_api_destroy(api);
  }
};

}  // namespace

bool DrawWmf(std::vector<unsigned char>& bytes, Size size, std::int64_t maxBytes, Pixels& out) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  // Errors and notes of the library are not the user's business: a file it
  // cannot read is refused as a whole.
  const unsigned long flags = WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  Api api;
  if (wmf_api_create(&api.api, flags, &options) != wmf_E_None) return false;
  if (wmf_mem_open(api.api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None) return false;
  wmfD_Rect box;
  if (wmf_scan(api.api, 0, &box) != wmf_E_None) return false;
  if (size.width <= 0 || size.height <= 0) {
    size = HeaderSize(KindOf(bytes.data(), bytes.size()), bytes.data());
    if (size.width <= 0 || size.height <= 0) {
      // A plain metafile is as large as what its records draw, a logical
      // unit a pixel.
      size = SizeOf(static_cast<double>(box.BR.x) - box.TL.x, static_cast<double>(box.BR.y) - box.TL.y);
    }
  }
  if (!Drawable(size, maxBytes)) return false;
  wmf_gd_t* device = WMF_GD_GetData(api.api);
  device->type = wmf_gd_image;
  device->bbox = box;
  device->width = static_cast<unsigned>(size.width);
  device->height = static_cast<unsigned>(size.height);
  if (wmf_play(api.api, 0, &box) != wmf_E_None || !device->gd_image) return false;
  const int* pixels = wmf_gd_image_pixels(device->gd_image);
  if (!pixels) return false;
  out.size = size;
  out.argb.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
  for (std::size_t i = 0; i < out.argb.size(); ++i) out.argb[i] = Premultiplied(pixels[i]);
  return true;
}

}  // namespace platform::metafile
