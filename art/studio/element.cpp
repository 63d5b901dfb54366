#include "element.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "camera.hpp"

namespace studio {

namespace {

/// The value as it may stand between the quotes of an attribute.
std::string escaped(std::string_view value) {
  std::string result;
  for (const char c : value) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c;
    }
  }
  return result;
}

/// The words of a text, one space apart, so that it can be quoted in one line.
std::string collapsed(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string result;
  for (std::string word; words >> word;) result += (result.empty() ? "" : " ") + word;
  return result;
}

}  // namespace

std::string attribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + escaped(value) + '"';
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

std::string Element::written() const {
  if (node_.type() != pugi::node_element) return "the text \"" + collapsed(node_.value()) + '"';
  std::string start = '<' + std::string(tag());
  for (const pugi::xml_attribute each : node_.attributes()) {
    start += attribute(each.name(), each.value());
  }
  return start + (node_.first_child() ? ">" : "/>");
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

std::string Element::required(const char* attribute) const {
  const pugi::xml_attribute found = node_.attribute(attribute);
  if (!found) throw std::runtime_error("has no " + std::string(attribute));
  return found.value();
}

namespace {

std::string inWords(float number) {
  std::ostringstream words;
  words << number;
  return words.str();
}

/// The attribute's text as a number from `least` to `most`, or a refusal that names it.
float inRange(const char* attribute, std::string_view written, float least, float most) {
  float value = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
  if (error != std::errc{} || end != written.data() + written.size() || !(value >= least) ||
      !(value <= most)) {
    throw std::runtime_error(std::string(attribute) + "=\"" + std::string(written) +
                             "\" is not a number from " + inWords(least) + " to " + inWords(most));
  }
  return value;
}

/// What a number in a transform stands for, and how far it may go before the car is lost.
struct Quantity {
  const char* name;
  float least, most;
};

constexpr Quantity factor{"factor", -100, 100};
constexpr Quantity length{"length", -10000, 10000};
constexpr Quantity angle{"angle", -360, 360};
constexpr Quantity slant{"skew angle", -80, 80};

/// The quantities that each of SVG's transforms takes, in each way that it may be written.
const std::map<std::string_view, std::vector<std::vector<Quantity>>> transforms{
    {"matrix", {{factor, factor, factor, factor, length, length}}},
    {"translate", {{length}, {length, length}}},
    {"scale", {{factor}, {factor, factor}}},
    {"rotate", {{angle}, {angle, length, length}}},
    {"skewX", {{slant}}},
    {"skewY", {{slant}}},
};

constexpr const char* malformed =
    "is not a list of matrix, translate, scale, rotate, skewX and skewY";

/// One transform of a list, as written.
struct Operation {
  std::string_view name;
  std::vector<std::string_view> numbers;
};

/// Takes a transform list apart from the front.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool done() const { return rest_.empty(); }

  /// The longest run of characters at the front that `takes` accepts.
  std::string_view take(auto takes) {
    std::size_t size = 0;
    while (size < rest_.size() && takes(rest_[size])) ++size;
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  /// Whether the front is `wanted`, which it then takes.
  bool skip(char wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skipSpace() {
    take([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  }

  /// White space with at most one comma, which SVG puts between numbers and between transforms.
  void skipSeparator() {
    skipSpace();
    if (skip(',')) skipSpace();
  }

 private:
  std::string_view rest_;
};

/// The characters of the number at the front. A sign only starts a number or its exponent, so
/// "10-5" is two numbers, as SVG reads it.
std::string_view takeNumber(Reader& reader) {
  // The front counts as the place just after an exponent's e.
  return reader.take([previous = 'e'](char c) mutable {
    const bool sign = c == '+' || c == '-';
    const bool fits = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' ||
                      (sign && (previous == 'e' || previous == 'E'));
    previous = c;
    return fits;
  });
}

/// The numbers between the brackets of a transform, or nothing if they are not written as in SVG.
std::optional<std::vector<std::string_view>> numbersOf(Reader& reader) {
  std::vector<std::string_view> numbers;
  reader.skipSpace();
  while (!reader.skip(')')) {
    if (!numbers.empty()) reader.skipSeparator();
    const std::string_view number = takeNumber(reader);
    if (number.empty()) return std::nullopt;
    numbers.push_back(number);
    reader.skipSpace();
  }
  return numbers;
}

/// The transforms of a list, or nothing if it is not written as in SVG.
std::optional<std::vector<Operation>> operationsOf(std::string_view list) {
  Reader reader(list);
  std::vector<Operation> operations;
  reader.skipSpace();
  while (!reader.done()) {
    if (!operations.empty()) reader.skipSeparator();
    const std::string_view name =
        reader.take([](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    reader.skipSpace();
    if (!reader.skip('(')) return std::nullopt;
    auto numbers = numbersOf(reader);
    if (!numbers) return std::nullopt;
    operations.push_back({name, std::move(*numbers)});
    reader.skipSpace();
  }
  return operations;
}

/// The quantities of a transform with as many numbers as it has, or none if SVG has no such form.
const std::vector<Quantity>* quantitiesOf(const Operation& operation) {
  const auto found = transforms.find(operation.name);
  if (found == transforms.end()) return nullptr;
  for (const std::vector<Quantity>& form : found->second) {
    if (form.size() == operation.numbers.size()) return &form;
  }
  return nullptr;
}

/// The number as SVG writes it, which may start with a plus.
std::optional<double> valueOf(std::string_view number) {
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return std::nullopt;
  // Out of range, it is too large, or so small that it is as good as 0.
  return error == std::errc{} ? value : std::strtod(std::string(number).c_str(), nullptr);
}

/// Why a number of a transform is refused, if it is.
std::optional<std::string> faultOf(std::string_view number, const Quantity& quantity) {
  const std::optional<double> value = valueOf(number);
  if (!value) return malformed;
  if (*value >= quantity.least && *value <= quantity.most) return std::nullopt;
  return "has the " + std::string(quantity.name) + ' ' + std::string(number) +
         ", which is not a number from " + inWords(quantity.least) + " to " +
         inWords(quantity.most);
}

/// Why a transform list is refused, if it is.
std::optional<std::string> faultOf(std::string_view list) {
  const auto operations = operationsOf(list);
  if (!operations) return malformed;
  for (const Operation& operation : *operations) {
    const std::vector<Quantity>* quantities = quantitiesOf(operation);
    if (quantities == nullptr) return malformed;
    for (std::size_t i = 0; i < quantities->size(); ++i) {
      if (auto fault = faultOf(operation.numbers[i], (*quantities)[i])) return fault;
    }
  }
  return std::nullopt;
}

}  // namespace

float Element::number(const char* attribute, float otherwise, float least, float most) const {
  const pugi::xml_attribute found = node_.attribute(attribute);
  return found ? inRange(attribute, found.value(), least, most) : otherwise;
}

float Element::number(const char* attribute, float least, float most) const {
  return inRange(attribute, required(attribute), least, most);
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

void Element::checkTransform() const {
  const std::string list = text("transform");
  if (const auto fault = faultOf(list)) {
    throw std::runtime_error("transform=\"" + list + "\" " + *fault);
  }
}

bool Element::flipsOnly() const {
  const std::string list = text("transform");  // The operations are views of it.
  const auto operations = operationsOf(list);
  if (!operations || operations->size() != 1) return false;
  const Operation& only = operations->front();
  return only.name == "scale" && only.numbers.size() == 2 && valueOf(only.numbers[0]) == 1 &&
         valueOf(only.numbers[1]) == -1;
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
