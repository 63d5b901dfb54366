#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "raster.hpp"

namespace studio {

/// An element of a drawing, with the groups that it stands in, so that it can be drawn alone.
class Element {
 public:
  explicit Element(pugi::xml_node node) : node_(node) {}

  pugi::xml_node node() const { return node_; }
  std::string_view tag() const { return node_.name(); }

  std::string source() const;
  /// The element as it stands in its drawing, without what it holds, or the text that it is: how
  /// a refusal names it.
  std::string written() const;

  /// The first word of the class, which says what the element is made of.
  std::string kind() const;
  /// Whether a word stands in the class.
  bool is(std::string_view word) const;
  std::string text(const char* attribute, const char* otherwise = "") const;
  /// The text of an attribute that the element must have. Throws if it has none.
  std::string required(const char* attribute) const;
  /// The attribute as a number from `least` to `most`, or `otherwise` if the element has none.
  /// Throws, naming the attribute, if it is not a number or lies outside that range.
  float number(const char* attribute, float otherwise, float least, float most) const;
  /// The same for a number that the element must have.
  float number(const char* attribute, float least, float most) const;
  /// The same for a whole number.
  int whole(const char* attribute, int otherwise, int least, int most) const;
  /// Throws, naming the attribute, if the transform is not a list of SVG's transforms, or one
  /// that moves, scales, turns or skews the element out of all reason.
  void checkTransform() const;
  /// Whether the transform turns the drawing upright and does nothing else: scale(1 -1).
  bool flipsOnly() const;

  /// `other` where this element stands, and inside a further group with these attributes.
  Element nested(pugi::xml_node other, const std::string& attributes) const;
  /// `other` as a child of this element, whose transform and colours it inherits.
  Element child(pugi::xml_node other) const;

  /// Filled, or drawn as a line if it has a stroke width; in `colour` unless it names its own.
  Shape rasterise(std::string_view colour, float strokeWidth = 0) const;
  /// The same for a piece of SVG text, put where this element stands as by `nested`.
  Shape rasteriseBeside(const std::string& svg, const std::string& attributes,
                        std::string_view colour) const;

 private:
  pugi::xml_node node_;
  std::string opening_, closing_;
};

/// ` name="value"`, for building up SVG text, whatever the value holds.
std::string attribute(std::string_view name, std::string_view value);
std::string attribute(std::string_view name, float value);

/// A transform attribute that scales and then moves.
std::string placement(float x, float y, float scale = 1);

/// Runs `work`, and puts the element in front of what it throws.
auto naming(const Element& element, auto work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(element.written() + ' ' + error.what());
  }
}

}  // namespace studio
