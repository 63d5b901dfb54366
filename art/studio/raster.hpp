#pragma once

#include <filesystem>
#include <string>

#include "colour.hpp"
#include "mask.hpp"

namespace studio {

using Picture = Grid<Colour>;

/// A patch of one colour.
struct Shape {
  Mask mask;
  Colour colour;
};

/// The element of an SVG document that has the id "shape", as far as it lies in `frame`.
Shape rasteriseShape(const std::string& document, Box frame);

/// An opaque SVG file, stretched over `frame`.
Picture rasterisePicture(const std::filesystem::path& file, Box frame);

/// Writes a JPEG or a PNG file, as the name says.
void save(const Picture& picture, const std::filesystem::path& file);

/// Writes an SVG file as an image of `scale` times its size, with its transparency if it becomes a
/// PNG.
void convert(const std::filesystem::path& drawing, const std::filesystem::path& file, int scale);

}  // namespace studio
