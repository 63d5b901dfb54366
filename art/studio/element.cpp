#include "element.hpp"

#include <sstream>

namespace studio {

std::string attribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + std::string(value) + '"';
}

std::string attribute(std::string_view name, float value) {
  return attribute(name, std::to_string(value));
}

std::string placement(float x, float y, float scaleX, float scaleY) {
  std::ostringstream matrix;
  matrix << "matrix(" << scaleX << " 0 0 " << scaleY << ' ' << x << ' ' << y << ')';
  return attribute("transform", matrix.str());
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

float Element::number(const char* attribute, float otherwise) const {
  return node_.attribute(attribute).as_float(otherwise);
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

Shape Element::rasterise(std::string_view colour, float strokeWidth, Box frame) const {
  const float width = number("stroke-width", strokeWidth);
  const bool dashed = !text("stroke-dasharray").empty();
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << frame.width() << R"(" height=")"
      << frame.height() << R"("><g id="shape" stroke-linejoin="round")"
      << attribute("stroke-linecap", dashed ? "butt" : "round") << '>' << opening_ << "<g"
      << (width > 0 ? attribute("fill", "none") + attribute("stroke", colour) +
                          attribute("stroke-width", width)
                    : attribute("fill", colour))
      << '>';
  const int copies = node_.attribute("data-repeat").as_int(1);
  for (int copy = 0; copy < copies; ++copy) {
    svg << R"(<g transform="rotate()" << 360.0 * copy / copies << ")\">";
    node_.print(svg, "", pugi::format_raw);
    svg << "</g>";
  }
  svg << "</g>" << closing_ << "</g></svg>";
  return rasteriseShape(svg.str(), frame);
}

}  // namespace studio
