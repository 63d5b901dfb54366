#include "car.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "finishes.hpp"
#include "shapes.hpp"

namespace studio {
namespace {

/// Reads an SVG file. What is wrong with one of the shared files of parts is said with its name;
/// the drawing's own name stands before every refusal.
void load(pugi::xml_document& document, const std::filesystem::path& file, bool shared = true) {
  if (const auto result = document.load_file(file.c_str()); !result) {
    throw std::runtime_error((shared ? file.filename().string() + ": " : "") +
                             result.description());
  }
}

/// The word for this look in a list such as "coast town".
std::string wordFor(int look, const Element& root, const char* attribute) {
  const std::string list = root.required(attribute);
  std::istringstream words(list);
  std::string word;
  for (int i = 0; i < look; ++i) {
    if (!(words >> word)) {
      throw std::runtime_error(attribute + ("=\"" + list + "\" has nothing for look ") +
                               std::to_string(look));
    }
  }
  return word;
}

/// The studio reads the size of the car from its viewBox, and places it by its own rules.
Camera cameraFor(const Element& root) {
  const std::string written = root.required("viewBox");
  std::istringstream box(written);
  float left = 0;
  float top = 0;
  float length = 0;
  float height = 0;
  box >> left >> top >> length >> height;
  const bool sound = !box.fail() && (box >> std::ws).eof() && left == 0 && top == -height &&
                     length > 0 && length <= 2000 && height > 0 && height <= 1000;
  if (!sound) {
    throw std::runtime_error("viewBox=\"" + written +
                             "\" is not \"0 -height length height\" for a car of up to 2000 "
                             "by 1000 centimetres");
  }
  return {length, height};
}

/// Runs `work`, and puts the element in front of what it throws.
auto naming(const Element& element, auto work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(element.written() + ' ' + error.what());
  }
}

/// A transform is passed on into the SVG text that the studio builds, and a stray one would put
/// a shape anywhere, so each is checked before anything is built.
void checkTransforms(const pugi::xml_document& document) {
  for (const pugi::xpath_node found : document.select_nodes("//*[@transform]")) {
    const Element element(found.node());
    naming(element, [&] { element.checkTransform(); });
  }
}

/// The id of the part that a reference such as "#seat" names.
std::string referencedId(const Element& use) {
  const std::string href = use.required("href");
  if (!href.starts_with('#')) {
    throw std::runtime_error("href=\"" + href + "\" is not # and the id of a part");
  }
  return href.substr(1);
}

/// The arch that a wheel cuts for itself: round above the axle and straight below it.
void addRoundArch(const Element& element, const Axle& axle, Bodyshop& shop) {
  const float radius = element.number("data-arch", axle.radius + 3.5F, 0, 2 * axle.radius);
  if (radius <= 0) return;
  const std::string stroke = R"(<path d="M0 0V-99")" + attribute("stroke-width", 2 * radius) + "/>";
  addArch(element, element.rasteriseBeside(stroke, placement(axle.x, axle.y), "#000").mask, shop);
}

void addTyre(const Element& element, const Axle& axle, float rim, Bodyshop& wheel) {
  constexpr auto black = "#222224";
  constexpr auto white = "#f1efe6";
  const float wall = axle.radius - rim;
  // A band of the sidewall, from 0 at the rim to 1 at the tread.
  const auto band = [&](float from, float to, const char* colour, const std::string& more = "") {
    const std::string circle = "<circle" + attribute("r", rim + wall * (from + to) / 2) +
                               attribute("stroke-width", wall * (to - from)) + more + "/>";
    return element.rasteriseBeside(circle, placement(axle.x, axle.y), colour);
  };

  const bool knobbly = element.is("knobbly");
  if (knobbly) {
    wheel.solid(band(0.6F, 1, black, attribute("stroke-dasharray", "5 2.6")), {finish::tyre});
  }
  wheel.solid(band(-0.15F, knobbly ? 0.86F : 1, black), {finish::tyre});
  wheel.emboss(band(0.68F, 0.74F, black).mask, 0.5F, 0.3F);
  if (element.is("whitewall")) wheel.coat(band(-0.1F, 0.55F, white), finish::matt);
  if (element.is("pinstripe")) wheel.coat(band(0.28F, 0.42F, white), finish::matt);
}

/// Walks a drawing from its first element to its last, through its groups and the parts it uses.
class Builder {
 public:
  Builder(const Camera& camera, int look, std::vector<pugi::xml_node> libraries)
      : camera_(camera),
        look_(look),
        libraries_(std::move(libraries)),
        outside_(camera, camera.stage()),
        cabin_(camera, camera.stage()) {}

  Car build(const Element& root) {
    const auto word = [&](const char* list) {
      return naming(root, [&] { return wordFor(look_, root, list); });
    };
    const std::string paint = word("data-paint");
    const std::string backdrop = word("data-backdrop");
    const std::string setting =
        placement(camera_.column(0), camera_.row(0), camera_.scale) + attribute("color", paint);
    addChildren(root.nested(root.node(), setting), outside_);
    return {camera_, outside_.layer(), cabin_.layer(), axles_, backdrop};
  }

 private:
  void addChildren(const Element& group, Bodyshop& shop) {
    for (const pugi::xml_node node : group.node().children()) add(group.child(node), shop);
  }

  /// Runs `work`, naming the element in what it throws if the element stands in the drawing; a
  /// fault in a part of the shared files is named by the element of the drawing that placed it.
  auto named(const Element& element, auto work) {
    return element.node().root() == libraries_.front() ? naming(element, work) : work();
  }

  void add(const Element& element, Bodyshop& shop) {
    if (element.node().type() != pugi::node_element) {
      throw std::runtime_error(element.written() + " stands between elements");
    }
    if (element.tag() == "title" || element.tag() == "defs") return;
    if (named(element, [&] { return element.whole("data-look", look_, 1, 9); }) != look_) return;

    if (element.tag() == "use") {
      named(element, [&] { addUse(element, shop); });
    } else if (element.kind() == "cabin") {
      addChildren(element, cabin_);
    } else if (element.kind() == "wheel") {
      named(element, [&] { addWheel(element, shop); });
    } else if (element.tag() == "g" && element.kind().empty()) {
      addChildren(element, shop);
    } else {
      named(element, [&] { addShape(element, shop); });
    }
  }

  void addUse(const Element& element, Bodyshop& shop) {
    const float x = element.number("x", 0, -camera_.length, 2 * camera_.length);
    const float y = element.number("y", 0, -camera_.height, 2 * camera_.height);
    place(element.child(element.node()).nested(part(referencedId(element)), placement(x, y)), shop);
  }

  /// Builds the elements of a part, which must not, through its own parts, hold itself.
  void place(const Element& part, Bodyshop& shop) {
    if (std::ranges::find(placing_, part.node()) != placing_.end()) {
      throw std::runtime_error("places the part \"" +
                               std::string(part.node().attribute("id").value()) +
                               "\", which holds itself");
    }
    placing_.push_back(part.node());
    addChildren(part, shop);
    placing_.pop_back();
  }

  void addWheel(const Element& element, Bodyshop& shop) {
    const float radius = element.number("r", 5, std::min(camera_.height, 100.0F));
    Axle axle{element.number("cx", -radius, camera_.length + radius),
              element.number("cy", 0, camera_.height), radius};
    const bool outboard = element.is("outboard");
    if (!outboard) addRoundArch(element, axle, shop);

    const int column = pixelOf(camera_.column(axle.x));
    const int row = pixelOf(camera_.row(axle.y));
    const int reach = pixelOf(shop.pixels(axle.radius)) + 4;
    Bodyshop wheel(camera_, Box{column, row, column, row}.grown(reach));
    // Inside its tyre, with a sidewall to see.
    const float rim = element.number("data-rim", 0.62F * axle.radius, 1, axle.radius - 1);
    addTyre(element, axle, rim, wheel);
    const std::string setting =
        placement(axle.x, axle.y, rim / 100) + attribute("color", element.text("color", "#c9cdd2"));
    place(element.nested(part(element.required("data-style")), setting), wheel);

    shop.mount(wheel.layer(), outboard);
    if (!element.is("single")) axle.twin = outlineOf(wheel.layer());
    axles_.push_back(std::move(axle));
  }

  pugi::xml_node part(const std::string& id) const {
    for (const pugi::xml_node library : libraries_) {
      const auto named = [&](pugi::xml_node node) { return node.attribute("id").value() == id; };
      if (const pugi::xml_node found = library.find_node(named); found && !id.empty()) return found;
    }
    throw std::runtime_error("there is no part named \"" + id + '"');
  }

  Camera camera_;
  int look_;
  std::vector<pugi::xml_node> libraries_;  ///< The drawing first, then the shared files of parts.
  Bodyshop outside_, cabin_;
  std::vector<Axle> axles_;
  std::vector<pugi::xml_node> placing_;  ///< The parts that are being built, each inside the last.
};

}  // namespace

Car buildCar(const std::filesystem::path& drawing, int look, const std::filesystem::path& parts) {
  pugi::xml_document car;
  pugi::xml_document wheels;
  pugi::xml_document fittings;
  load(car, drawing, false);
  load(wheels, parts / "wheels.svg");
  load(fittings, parts / "fittings.svg");
  for (const pugi::xml_document* document : {&car, &wheels, &fittings}) checkTransforms(*document);
  const Element root(car.child("svg"));
  if (!root.node()) throw std::runtime_error("holds no <svg> element");
  const Camera camera = naming(root, [&] { return cameraFor(root); });
  return Builder(camera, look, {car, wheels, fittings}).build(root);
}

}  // namespace studio
