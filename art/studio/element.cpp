#include "element.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "camera.hpp"

namespace studio {

std::string attribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + std::string(value) + '"';
}

std::string attribute(std::string_view name, float value) {
  return attribute(name, std::to_string(value));
}

std::string placement(float x, float y, float scale) {
  std::ostringstream matrix;
  matrix << "matrix(" << scale << " 0 0 " << scale << ' ' << x << ' ' << y << ')';
  return attribute("transform", matrix.str());
}

std::string Element::source() const {
  std::ostringstream svg;
  node_.print(svg, "", pugi::format_raw);
  return svg.str();
}

std::string Element::kind() const {
  const std::string words = text("class");
  return words.substr(0, words.find(' '));
}

bool Element::is(std::string_view word) const {
  return (' ' + text("class") + ' ').find(' ' + std::string(word) + ' ') != std::string::npos;
}

std::string Element::text(const char* attribute, const char* otherwise) const {
  return node_.attribute(attribute).as_string(otherwise);
}

namespace {

std::string inWords(float number) {
  std::ostringstream words;
  words << number;
  return words.str();
}

}  // namespace

float Element::number(const char* attribute, float otherwise, float least, float most) const {
  const pugi::xml_attribute found = node_.attribute(attribute);
  if (!found) return otherwise;
  const std::string_view written = found.value();
  float value = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
  if (error != std::errc{} || end != written.data() + written.size() || !(value >= least) ||
      !(value <= most)) {
    throw std::runtime_error(std::string(attribute) + "=\"" + std::string(written) +
                             "\" is not a number from " + inWords(least) + " to " + inWords(most));
  }
  return value;
}

int Element::whole(const char* attribute, int otherwise, int least, int most) const {
  const float value = number(attribute, static_cast<float>(otherwise), static_cast<float>(least),
                             static_cast<float>(most));
  if (value != std::floor(value)) {
    throw std::runtime_error(std::string(attribute) + "=\"" + text(attribute) +
                             "\" is not a whole number");
  }
  return static_cast<int>(value);
}

Element Element::nested(pugi::xml_node other, const std::string& attributes) const {
  Element result = *this;
  result.node_ = other;
  result.opening_ += "<g" + attributes + '>';
  result.closing_ += "</g>";
  return result;
}

Element Element::child(pugi::xml_node other) const {
  std::string inherited;
  for (const char* name : {"transform", "color"}) {
    if (!text(name).empty()) inherited += attribute(name, text(name));
  }
  return nested(other, inherited);
}

Shape Element::rasterise(std::string_view colour, float strokeWidth) const {
  constexpr Box frame = Camera::frame;
  const float width = number("stroke-width", strokeWidth, 0, 500);
  const bool dashed = !text("stroke-dasharray").empty();
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << frame.width() << R"(" height=")"
      << frame.height() << R"("><g id="shape" stroke-linejoin="round")"
      << attribute("stroke-linecap", dashed ? "butt" : "round") << '>' << opening_ << "<g"
      << (width > 0 ? attribute("fill", "none") + attribute("stroke", colour) +
                          attribute("stroke-width", width)
                    : attribute("fill", colour))
      << '>';
  // Each copy is a shape of its own, so a few dozen are all that a drawing can want.
  const int copies = whole("data-repeat", 1, 1, 64);
  for (int copy = 0; copy < copies; ++copy) {
    svg << R"(<g transform="rotate()" << 360.0 * copy / copies << ")\">" << source() << "</g>";
  }
  svg << "</g>" << closing_ << "</g></svg>";
  return rasteriseShape(svg.str(), frame);
}

Shape Element::rasteriseBeside(const std::string& svg, const std::string& attributes,
                               std::string_view colour) const {
  pugi::xml_document document;
  document.load_string(svg.c_str());
  return nested(document.first_child(), attributes).rasterise(colour);
}

}  // namespace studio
