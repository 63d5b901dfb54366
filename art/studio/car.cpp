#include "car.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "finishes.hpp"
#include "rules.hpp"
#include "shapes.hpp"

namespace studio {
namespace {

/// Reads an SVG file and checks all of it before anything is built. What is wrong with one of the
/// shared files of parts is said with its name; the drawing's own name stands before every refusal.
void load(pugi::xml_document& document, const std::filesystem::path& file, bool shared = true) {
  try {
    // As a fragment, which keeps any text that stands outside the <svg> element to be refused.
    const auto result =
        document.load_file(file.c_str(), pugi::parse_default | pugi::parse_fragment);
    if (!result) throw std::runtime_error(result.description());
    checkFile(document);
  } catch (const std::runtime_error& error) {
    if (!shared) throw;
    throw std::runtime_error(file.filename().string() + ": " + error.what());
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

/// The id of the part that a reference such as "#seat" names.
std::string referencedId(const Element& use) {
  const std::string href = use.required("href");
  if (!href.starts_with('#')) {
    throw std::runtime_error("href=\"" + href + "\" is not # and the id of a part");
  }
  return href.substr(1);
}

void checkCabin(const Element& element) {
  if (element.tag() != "g") throw std::runtime_error("is a cabin, which is a <g> of fittings");
}

/// Whether the element stands under the top group's scale(1 -1) and no other transform.
bool underFlipAlone(pugi::xml_node element) {
  bool flipped = false;
  for (pugi::xml_node node = element; node != element.root(); node = node.parent()) {
    const bool top = node != element && node.parent().parent() == element.root();
    if (top && Element(node).flipsOnly()) {
      flipped = true;
    } else if (!node.attribute("transform").empty()) {
      return false;
    }
  }
  return flipped;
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

/// Several times what the largest drawing builds, and few enough that even the slowest shapes are
/// all built in two minutes.
constexpr int mostElements = 1000;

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

  /// Each group and part calls in here again, so counting here keeps the building shallow and
  /// short however the parts fan out.
  void add(const Element& element, Bodyshop& shop) {
    ++depth_;
    named(element, [&] {
      checkDepth(depth_);
      if (++built_ > mostElements) {
        throw std::runtime_error("is one element more than the " + std::to_string(mostElements) +
                                 " that a drawing may build");
      }
    });
    build(element, shop);
    --depth_;
  }

  void build(const Element& element, Bodyshop& shop) {
    if (element.node().type() != pugi::node_element) {
      throw std::runtime_error(element.written() + " stands between elements");
    }
    if (element.tag() == "title" || element.tag() == "defs") return;
    if (named(element, [&] { return element.whole("data-look", look_, 1, 9); }) != look_) return;

    if (element.tag() == "use") {
      named(element, [&] { addUse(element, shop); });
    } else if (element.kind() == "cabin") {
      named(element, [&] { checkCabin(element); });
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
    const pugi::xml_node found = part(referencedId(element), element.node());
    place(element.child(element.node()).nested(found, placement(x, y)), shop);
  }

  /// Builds a part: the elements of a group, or the one element that it is. It must not, through
  /// its own parts, hold itself.
  void place(const Element& part, Bodyshop& shop) {
    if (std::ranges::find(placing_, part.node()) != placing_.end()) {
      throw std::runtime_error("places the part \"" +
                               std::string(part.node().attribute("id").value()) +
                               "\", which holds itself");
    }
    placing_.push_back(part.node());
    if (part.tag() == "g") {
      addChildren(part, shop);
    } else {
      add(part, shop);
    }
    placing_.pop_back();
  }

  /// The axle is reckoned from the wheel's own cx and cy in the top group's scale(1 -1), so the
  /// wheel must stand where the drawing puts it, under that transform and no other.
  void checkStanding(const Element& element) const {
    if (!placing_.empty()) {
      throw std::runtime_error("is a wheel inside a part, which may be placed anywhere");
    }
    if (!underFlipAlone(element.node())) {
      throw std::runtime_error(
          "is a wheel that is not under the top group's scale(1 -1) alone, in which its axle is "
          "reckoned");
    }
  }

  void addWheel(const Element& element, Bodyshop& shop) {
    checkStanding(element);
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
    place(element.nested(part(element.required("data-style"), element.node()), setting), wheel);

    shop.mount(wheel.layer(), outboard);
    if (!element.is("single")) axle.twin = outlineOf(wheel.layer());
    axles_.push_back(std::move(axle));
  }

  /// The part with this id, looked for first in the file of the element that names it, so that a
  /// drawing's own part cannot stand in for one that a shared part holds.
  pugi::xml_node part(const std::string& id, pugi::xml_node namer) const {
    const auto in = [&](pugi::xml_node library) {
      return id.empty() ? pugi::xml_node() : library.find_node([&](pugi::xml_node node) {
        return node.attribute("id").value() == id;
      });
    };
    if (const pugi::xml_node found = in(namer.root())) return found;
    for (const pugi::xml_node library : libraries_) {
      if (const pugi::xml_node found = in(library)) return found;
    }
    throw std::runtime_error("there is no part named \"" + id + '"');
  }

  Camera camera_;
  int look_;
  std::vector<pugi::xml_node> libraries_;  ///< The drawing first, then the shared files of parts.
  Bodyshop outside_, cabin_;
  std::vector<Axle> axles_;
  std::vector<pugi::xml_node> placing_;  ///< The parts that are being built, each inside the last.
  int depth_ = 0;                        ///< How many groups and parts stand around the element.
  int built_ = 0;
};

}  // namespace

Car buildCar(const std::filesystem::path& drawing, int look, const std::filesystem::path& parts) {
  pugi::xml_document car;
  pugi::xml_document wheels;
  pugi::xml_document fittings;
  load(car, drawing, false);
  load(wheels, parts / "wheels.svg");
  load(fittings, parts / "fittings.svg");
  const Element root(car.child("svg"));
  const Camera camera = naming(root, [&] { return cameraFor(root); });
  return Builder(camera, look, {car, wheels, fittings}).build(root);
}

}  // namespace studio
