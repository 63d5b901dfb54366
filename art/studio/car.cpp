#include "car.hpp"

#include <map>
#include <sstream>
#include <stdexcept>

#include "bodyshop.hpp"
#include "element.hpp"

namespace studio {
namespace {

constexpr Finish gloss{.lacquer = 1, .metal = 0.26F};
constexpr Finish satin{.lacquer = 0.35F, .polish = 0};
constexpr Finish matt{.lacquer = 0.16F, .polish = 0};
constexpr Finish chrome{.metal = 0.92F};
constexpr Finish alloy{.lacquer = 0.5F, .metal = 0.6F, .polish = 0.25F};
constexpr Finish lens{.lacquer = 1, .metal = 0.45F, .glow = 0.35F};

struct Material {
  const char* colour;
  Solid solid;
};

const std::map<std::string, Material> materials{
    {"panel", {"currentColor", {.finish = gloss}}},
    {"chrome", {"#f4f6f8", {.finish = chrome}}},
    {"metal", {"#c9cdd2", {.finish = alloy, .dome = 0.7F}}},
    {"plastic", {"#232427", {.finish = satin, .dome = 0.7F}}},
    {"rubber", {"#1e1e20", {.finish = matt}}},
    {"cloth", {"#2b2a2a", {.finish = matt, .dome = 0.7F}}},
    {"chassis", {"#121213", {.skin = 0}}},
    {"lamp", {"#dde6ee", {.finish = lens, .flutes = 0.06F}}},
    {"tail", {"#b80c14", {.finish = lens, .dome = 0.7F, .flutes = 0.1F}}},
    {"amber", {"#f58c12", {.finish = lens, .dome = 0.7F, .flutes = 0.1F}}},
};

struct Coat {
  const char* colour;
  Finish finish;
};

const std::map<std::string, Coat> coats{
    {"paint", {"currentColor", gloss}}, {"trim", {"#1d1e21", satin}},
    {"steel", {"#c9cdd2", alloy}},      {"screen", {"#2e4250", {.lacquer = 0.7F, .metal = 0.6F}}},
    {"led", {"#ffffff", {.glow = 1}}},
};

struct Relief {
  float depth, softness;
};

const std::map<std::string, Relief> reliefs{
    {"raised", {0.5F, 0.9F}},
    {"sunk", {-0.5F, 0.9F}},
    {"bulge", {0.22F, 7}},
    {"hollow", {-0.22F, 4}},
};

void load(pugi::xml_document& document, const std::filesystem::path& file) {
  if (const auto result = document.load_file(file.c_str()); !result) {
    throw std::runtime_error(file.filename().string() + ": " + result.description());
  }
}

/// The word for this look in a list such as "coast town".
std::string wordFor(int look, const Element& root, const char* attribute) {
  std::istringstream words(root.text(attribute));
  std::string word;
  for (int i = 0; i < look; ++i) {
    if (!(words >> word)) {
      throw std::runtime_error(attribute + (" has nothing for look " + std::to_string(look)));
    }
  }
  return word;
}

Camera cameraFor(const Element& root) {
  float left = 0;
  float top = 0;
  float length = 0;
  float height = 0;
  std::istringstream(root.text("viewBox")) >> left >> top >> length >> height;
  if (length <= 0 || height <= 0) throw std::runtime_error("the viewBox gives no size");
  return {length, height};
}

/// The mask with bars left out of it, `pitch` pixels apart: louvres, a mesh or a tyre's tread.
Mask perforated(Mask mask, float pitch, bool level, bool upright) {
  const auto gap = [&](int at) {
    const float fromBar = std::abs(std::remainder(static_cast<float>(at), pitch));
    return saturate(fromBar - 0.18F * pitch + 0.5F);
  };
  mask.box().forEach(
      [&](int x, int y) { mask(x, y) *= (level ? gap(y) : 1) * (upright ? gap(x) : 1); });
  return mask;
}

/// Walks a drawing from its first element to its last and has the bodyshop build each.
class Builder {
 public:
  Builder(const Camera& camera, int look, std::vector<pugi::xml_node> libraries)
      : camera_(camera),
        look_(look),
        libraries_(std::move(libraries)),
        outside_(camera, camera.stage()),
        cabin_(camera, camera.stage()) {}

  Car build(const Element& root) {
    const std::string setting =
        placement(camera_.column(0), camera_.row(0), camera_.scale, camera_.scale) +
        attribute("color", wordFor(look_, root, "data-paint"));
    addChildren(root.nested(root.node(), setting), outside_);
    return {camera_, outside_.layer(), cabin_.layer(), axles_,
            wordFor(look_, root, "data-backdrop")};
  }

 private:
  void addChildren(const Element& group, Bodyshop& shop) {
    for (const pugi::xml_node node : group.node().children()) add(group.child(node), shop);
  }

  void add(const Element& element, Bodyshop& shop) {
    if (element.tag() == "title" || element.tag() == "defs") return;
    if (element.node().attribute("data-look").as_int(look_) != look_) return;

    if (element.tag() == "use") {
      const Element use = element.child(element.node());
      addChildren(use.nested(part(element.text("href").erase(0, 1)),
                             placement(element.number("x"), element.number("y"), 1, 1)),
                  shop);
    } else if (element.kind() == "cabin") {
      addChildren(element, cabin_);
    } else if (element.kind() == "wheel") {
      addWheel(element, shop);
    } else if (element.tag() == "g" && element.kind().empty()) {
      addChildren(element, shop);
    } else {
      try {
        addShape(element, shop);
      } catch (const std::runtime_error& error) {
        std::ostringstream source;
        element.node().print(source, "", pugi::format_raw);
        throw std::runtime_error(source.str() + ' ' + error.what());
      }
    }
  }

  void addShape(const Element& element, Bodyshop& shop) const {
    const std::string kind = element.kind();
    if (kind == "body") {
      shop.body(shapeOf(element, "currentColor"),
                element.is("brushed") ? alloy
                : element.is("matt")  ? satin
                                      : gloss,
                element.number("data-round", 9),
                element.number("data-waist", 0.46F * camera_.height));
    } else if (materials.contains(kind)) {
      auto [colour, solid] = materials.at(kind);
      solid.round = element.number("data-round");
      solid.flush = element.is("flush");
      if (solid.flush) solid.dome /= 2;
      const Shape shape = shapeOf(element, colour);
      addFrame(element, shape.mask, "none", solid.flush, shop);
      shop.solid(shape, solid);
      if (element.is("tread"))
        shop.emboss(perforated(shape.mask, 6.5F * camera_.scale, true, true), 1, 0.4F);
    } else if (coats.contains(kind)) {
      const Shape shape = shapeOf(element, coats.at(kind).colour);
      addFrame(element, shape.mask, "none", true, shop);
      shop.coat(shape, coats.at(kind).finish);
    } else if (reliefs.contains(kind)) {
      const auto [depth, softness] = reliefs.at(kind);
      shop.emboss(shapeOf(element).mask, depth * element.number("data-depth", 1),
                  element.number("data-round", softness));
    } else if (kind == "glass") {
      const Shape shape = shapeOf(element, "#98b6bf");
      addFrame(element, shape.mask, "rubber", true, shop);
      shop.window(shape, {.lacquer = 1, .clear = 1});
    } else if (kind == "perspex") {
      shop.pane(shapeOf(element, "#4a6878"));
    } else if (kind == "vent") {
      Shape shape = shapeOf(element, "#1a1b1d");
      addFrame(element, shape.mask, "none", true, shop);
      const bool mesh = element.is("mesh");
      if (mesh) shop.expose(shape.mask, 0.4F);
      shape.mask = perforated(shape.mask, element.number("data-pitch", 3.5F) * camera_.scale,
                              mesh || element.is("slats"), mesh || element.is("bars"));
      shop.vent(shape);
    } else if (kind == "arch") {
      addArch(element, shapeOf(element).mask, shop);
    } else if (kind == "seam") {
      const Mask line = shapeOf(element, "#000", 0.55F).mask;
      shop.emboss(line, -0.35F, 0.4F);
      shop.expose(line, 0.1F);
    } else if (kind == "crease") {
      shop.crease(shapeOf(element, "#000", 0.8F).mask, 0.17F * element.number("data-depth", 1),
                  element.number("data-round", 6));
    } else if (kind == "shade" || kind == "light") {
      shop.expose(shapeOf(element).mask, kind == "shade" ? 0.55F : 1.35F);
    } else {
      throw std::runtime_error("has no class that the studio knows");
    }
  }

  void addArch(const Element& element, const Mask& mask, Bodyshop& shop) const {
    addFrame(element, mask, "none", true, shop);
    shop.arch(mask, element.number("data-flare", 1));
  }

  /// Lays a slightly larger shape of another material under a window, lamp or arch.
  void addFrame(const Element& element, const Mask& mask, const char* usual, bool flush,
                Bodyshop& shop) const {
    const std::string name = element.text("data-frame", usual);
    if (name == "none") return;
    if (!materials.contains(name)) throw std::runtime_error("has a frame of no known material");
    auto [colour, solid] = materials.at(name);
    const float width = element.number("data-frame-width", 1.4F);
    solid.round = width;
    solid.dome = 0.6F;
    solid.flush = flush;
    const float offset = width * camera_.scale;
    shop.solid({contoured(mask, offset / 1.4F, offset), colourOf(element, colour)}, solid);
  }

  void addWheel(const Element& element, Bodyshop& shop) {
    const float radius = element.number("r");
    Axle axle{element.number("cx"), element.number("cy"), radius};

    const bool outboard = element.is("outboard");
    if (const float opening = element.number("data-arch", radius + 3.5F);
        opening > 0 && !outboard) {
      // Round above the axle and straight below it.
      const std::string path = attribute("d", "M0 0V-99") + attribute("stroke-width", 2 * opening);
      addArch(element,
              scratch(element, "<path" + path + "/>", placement(axle.x, axle.y, 1, 1), "#000").mask,
              shop);
    }

    const auto column = static_cast<int>(camera_.column(axle.x));
    const auto row = static_cast<int>(camera_.row(axle.y));
    Bodyshop wheel(
        camera_, Box{column, row, column, row}.grown(static_cast<int>(radius * camera_.scale) + 4));
    const auto addDisc = [&](const std::string& name, float size, const std::string& colour) {
      const std::string setting = placement(axle.x, axle.y, size / 100, size / 100);
      addChildren(element.nested(part(name), setting + attribute("color", colour)), wheel);
    };
    const float rim = element.number("data-rim", 0.62F * radius);
    addTyre(element, axle, rim, wheel);
    addDisc(element.text("data-style"), rim, element.text("color", "#c9cdd2"));
    shop.mount(wheel.layer(), outboard);
    if (!element.is("single")) axle.twin = outlineOf(wheel.layer());
    axles_.push_back(std::move(axle));
  }

  static void addTyre(const Element& element, const Axle& axle, float rim, Bodyshop& wheel) {
    const float wall = axle.radius - rim;
    // A band of the sidewall, from 0 at the rim to 1 at the tread.
    const auto band = [&](float from, float to, const char* colour, const std::string& more = "") {
      const std::string circle = attribute("r", rim + wall * (from + to) / 2) +
                                 attribute("stroke-width", wall * (to - from)) + more;
      return scratch(element, "<circle" + circle + "/>", placement(axle.x, axle.y, 1, 1), colour);
    };
    const bool knobbly = element.is("knobbly");
    const Solid rubber{.finish = {.lacquer = 0.45F, .polish = 0.3F}, .dome = 1};
    if (knobbly)
      wheel.solid(band(0.6F, 1, "#222224", attribute("stroke-dasharray", "5 2.6")), rubber);
    wheel.solid(band(-0.15F, knobbly ? 0.86F : 1, "#222224"), rubber);
    wheel.emboss(band(0.68F, 0.74F, "#000").mask, 0.5F, 0.3F);
    if (element.is("whitewall")) wheel.coat(band(-0.1F, 0.55F, "#f1efe6"), matt);
    if (element.is("pinstripe")) wheel.coat(band(0.28F, 0.42F, "#f1efe6"), matt);
  }

  Shape shapeOf(const Element& element, const char* colour = "#000", float strokeWidth = 0) const {
    Shape shape = element.rasterise(colour, strokeWidth, Camera::frame);
    if (const float corner = element.number("data-corner"); corner > 0) {
      shape.mask = contoured(shape.mask, corner * camera_.scale / 2, 0);
      if (thicknessOf(shape.mask) < 0.5F) throw std::runtime_error("is too thin for its corners");
    }
    return shape;
  }

  /// Draws a piece of SVG text of the studio's own where `element` stands.
  static Shape scratch(const Element& element, const std::string& svg, const std::string& setting,
                       const char* colour) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    return element.nested(document.first_child(), setting).rasterise(colour, 0, Camera::frame);
  }

  static Colour colourOf(const Element& element, const char* colour) {
    return scratch(element, R"(<circle r="4"/>)", "", colour).colour;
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
  std::vector<pugi::xml_node> libraries_;
  Bodyshop outside_, cabin_;
  std::vector<Axle> axles_;
};

}  // namespace

Car buildCar(const std::filesystem::path& drawing, int look, const std::filesystem::path& parts) {
  pugi::xml_document car;
  pugi::xml_document wheels;
  pugi::xml_document fittings;
  load(car, drawing);
  load(wheels, parts / "wheels.svg");
  load(fittings, parts / "fittings.svg");
  const Element root(car.child("svg"));
  return Builder(cameraFor(root), look, {car, wheels, fittings}).build(root);
}

}  // namespace studio
