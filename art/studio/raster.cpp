#include "raster.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

// After <cstdio>, which the first of these needs.
#include <jpeglib.h>
#include <librsvg/rsvg.h>

namespace studio {
namespace {

// The cars have to be small, since there are hundreds; the one background can afford to be fine.
constexpr int pictureQuality = 80;
constexpr int interfaceQuality = 94;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Calls a library function whose last parameter takes the error, and throws if it fails.
auto checked(auto function, auto... arguments) {
  GError* raw = nullptr;
  const auto result = function(arguments..., &raw);
  const std::unique_ptr<GError, decltype(&g_error_free)> error(raw, g_error_free);
  if (!result) throw std::runtime_error(error ? error->message : "cannot be drawn");
  return result;
}

Svg open(const std::filesystem::path& file) {
  return {checked(rsvg_handle_new_from_file, file.c_str()), g_object_unref};
}

RsvgRectangle viewportOf(Box frame) {
  return {0, 0, static_cast<double>(frame.width()), static_cast<double>(frame.height())};
}

/// Cairo's pixel: alpha, red, green and blue from the top byte down, premultiplied.
using Pixel = std::uint32_t;

unsigned char* bytesOfRow(Grid<Pixel>& pixels, int y) {
  return reinterpret_cast<unsigned char*>(&pixels(pixels.box().left, y));
}

float channel(Pixel pixel, int byte) {
  return static_cast<float>((pixel >> (8 * byte)) & 0xff) / 255;
}

Colour storedColour(Pixel pixel) {
  return {channel(pixel, 2), channel(pixel, 1), channel(pixel, 0)};
}

Colour lightOf(Colour stored) { return {toLight(stored.r), toLight(stored.g), toLight(stored.b)}; }

/// Lets cairo work on the pixels where they are.
auto surfaceOver(Grid<Pixel>& pixels) {
  const Box box = pixels.box();
  return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create_for_data(bytesOfRow(pixels, box.top), CAIRO_FORMAT_ARGB32,
                                          box.width(), box.height(),
                                          box.width() * static_cast<int>(sizeof(Pixel))),
      cairo_surface_destroy);
}

/// The `part` of a document that is fitted to `frame`.
Grid<Pixel> render(RsvgHandle* svg, Box frame, Box part) {
  Grid<Pixel> pixels(part);
  const auto surface = surfaceOver(pixels);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                 cairo_destroy);
  cairo_translate(cairo.get(), -part.left, -part.top);
  const RsvgRectangle viewport = viewportOf(frame);
  checked(rsvg_handle_render_document, svg, cairo.get(), &viewport);
  cairo_surface_flush(surface.get());
  return pixels;
}

bool writeJpeg(Grid<Pixel>& pixels, const std::filesystem::path& file, int quality) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  jpeg_error_mgr errors{};  // Its handler ends the program with a message, which suits a build.
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, out);
  jpeg.image_width = pixels.box().width();
  jpeg.image_height = pixels.box().height();
  jpeg.input_components = sizeof(Pixel);
  jpeg.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  jpeg.optimize_coding = TRUE;

  jpeg_start_compress(&jpeg, TRUE);
  for (int y = pixels.box().top; y < pixels.box().bottom; ++y) {
    JSAMPROW row = bytesOfRow(pixels, y);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  return std::fclose(out) == 0;
}

void write(Grid<Pixel> pixels, const std::filesystem::path& file, int jpegQuality) {
  const bool written = file.extension() == ".jpg"
                           ? writeJpeg(pixels, file, jpegQuality)
                           : cairo_surface_write_to_png(surfaceOver(pixels).get(), file.c_str()) ==
                                 CAIRO_STATUS_SUCCESS;
  if (!written) throw std::runtime_error("cannot be written to " + file.string());
}

}  // namespace

Shape rasteriseShape(const std::string& document, Box frame) {
  const Svg svg(checked(rsvg_handle_new_from_data, reinterpret_cast<const guint8*>(document.data()),
                        document.size()),
                g_object_unref);
  const RsvgRectangle viewport = viewportOf(frame);
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  checked(rsvg_handle_get_geometry_for_layer, svg.get(), "#shape", &viewport, &ink, &logical);
  // The ink of a shape with a stray transform or coordinate may lie anywhere, or nowhere. A line
  // finer than a pixel is said to have none, though it covers some, so the whole frame is drawn.
  const bool inkless = ink.width == 0 || ink.height == 0;
  const Box box = inkless ? frame
                          : frame & Box{pixelOf(ink.x), pixelOf(ink.y), pixelOf(ink.x + ink.width),
                                        pixelOf(ink.y + ink.height)}
                                        .grown(3);
  if (box.width() == 0 || box.height() == 0) throw std::runtime_error("lies outside the picture");

  const Grid<Pixel> pixels = render(svg.get(), frame, box);
  Mask mask(box);
  Colour sum;
  float area = 0;
  box.forEach([&](int x, int y) {
    mask(x, y) = channel(pixels(x, y), 3);
    area += mask(x, y);
    sum = sum + storedColour(pixels(x, y));
  });
  if (area == 0) throw std::runtime_error("covers nothing");
  return {std::move(mask), lightOf(sum * (1 / area))};
}

Picture rasterisePicture(const std::filesystem::path& file, Box frame) {
  const Grid<Pixel> pixels = render(open(file).get(), frame, frame);
  Picture picture(frame);
  frame.forEach([&](int x, int y) { picture(x, y) = lightOf(storedColour(pixels(x, y))); });
  return picture;
}

void save(const Picture& picture, const std::filesystem::path& file) {
  const auto byte = [](float light) {
    return static_cast<Pixel>(std::lrint(toStored(light) * 255));
  };
  Grid<Pixel> pixels(picture.box());
  picture.box().forEach([&](int x, int y) {
    const auto [r, g, b] = picture(x, y);
    pixels(x, y) = 0xffU << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
  });
  write(std::move(pixels), file, pictureQuality);
}

void convert(const std::filesystem::path& drawing, const std::filesystem::path& file, int scale) {
  const Svg svg = open(drawing);
  double width = 0;
  double height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) == FALSE) {
    throw std::runtime_error("has no width and height");
  }
  const Box frame{0, 0, pixelOf(std::trunc(width) * scale), pixelOf(std::trunc(height) * scale)};
  write(render(svg.get(), frame, frame), file, interfaceQuality);
}

}  // namespace studio
