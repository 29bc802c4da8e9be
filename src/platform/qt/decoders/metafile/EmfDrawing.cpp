// An enhanced metafile (EMF+ records included) drawn at the size asked for:
// libemf2svg turns its records into SVG, which librsvg draws with its clip
// paths.

#include <cairo.h>
#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/decoders/metafile/Drawing.h"

namespace platform::metafile {

namespace {

template <typename T, void (*Free)(T*)>
struct Owned {
  T* p = nullptr;
  ~Owned() {
    if (p) Free(p);
  }
};

void FreeChars(char* p) { std::free(p); }
void Unref(RsvgHandle* p) { g_object_unref(p); }

}  // namespace

bool DrawEmf(std::vector<unsigned char>& bytes, Size size, std::int64_t maxBytes, Pixels& out) {
  if (size.width <= 0 || size.height <= 0) size = HeaderSize(Kind::Emf, bytes.data());
  if (!Drawable(size, maxBytes)) return false;
  // The SVG in the metafile's own device units, its origin at the bounds'
  // top-left corner.
  char svgNamespace[] = "";
  generatorOptions options{};
  options.nameSpace = svgNamespace;
  options.emfplus = true;
  options.svgDelimiter = true;
  Owned<char, FreeChars> svg;
  std::size_t svgSize = 0;
  if (!emf2svg(reinterpret_cast<char*>(bytes.data()), bytes.size(), &svg.p, &svgSize, &options) || !svg.p) return false;
  // Stretched over the picture, whatever its proportions: the bounds (whose
  // corners are both inside the drawing) become its whole, the view box of
  // the SVG's root.
  std::string text(svg.p, svgSize);
  const double boundsWidth = static_cast<double>(Long(bytes.data() + 16)) - Long(bytes.data() + 8) + 1;
  const double boundsHeight = static_cast<double>(Long(bytes.data() + 20)) - Long(bytes.data() + 12) + 1;
  const std::size_t root = text.find("<svg ");
  if (root == std::string::npos) return false;
  if (boundsWidth > 0 && boundsHeight > 0) {
    char box[128];
    std::snprintf(box, sizeof box, "<svg viewBox=\"0 0 %.4f %.4f\" preserveAspectRatio=\"none\" ", boundsWidth,
                  boundsHeight);
    text.replace(root, 5, box);
  }
  GError* error = nullptr;
  Owned<RsvgHandle, Unref> handle{
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), static_cast<gsize>(text.size()), &error)};
  if (!handle.p) {
    if (error) g_error_free(error);
    return false;
  }
  out.size = size;
  out.argb.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.argb.data()), CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  const bool drawn = rsvg_handle_render_document(handle.p, cairo, &viewport, &error);
  if (error) g_error_free(error);
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return drawn;
}

}  // namespace platform::metafile
