/*
 * Turns one element of a drawing into calls on the Bodyshop, picked by the element's class.
 * addShape looks the class up among the materials first and then among the treatments, and the
 * handler it finds rasterises the element through shapeOf. Where a handler lays a frame, it does
 * so before the shape itself, so that the shape covers all but the rim. Sizes and depths come from
 * data- attributes, each with a usual value and a range. Errors are thrown as text without a
 * subject, such as "is too thin for its corners", so the caller has to put the element's name in
 * front.
 */
#include "shapes.hpp"

#include <functional>
#include <map>
#include <stdexcept>

#include "finishes.hpp"

namespace studio {
namespace {

// The colour is what shapeOf hands to the rasteriser; the solid is a starting point whose round
// and flush addSolid replaces from the element.
struct Material {
  const char* colour;
  Solid solid;
};

// The keys serve both as classes and as values of data-frame, so an entry added here can be used
// either way.
const std::map<std::string, Material> materials{
    {"panel", {"currentColor", {.finish = finish::gloss}}},
    {"chrome", {"#f4f6f8", {.finish = finish::chrome}}},
    {"metal", {"#c9cdd2", {.finish = finish::alloy, .dome = 0.7F}}},
    {"plastic", {"#232427", {.finish = finish::satin, .dome = 0.7F}}},
    {"rubber", {"#1e1e20", {.finish = finish::matt}}},
    {"cloth", {"#2b2a2a", {.finish = finish::matt, .dome = 0.7F}}},
    {"chassis", {"#121213", {.skin = 0}}},
    {"lamp", {"#dde6ee", {.finish = finish::lens, .flutes = 0.06F}}},
    {"tail", {"#b80c14", {.finish = finish::lens, .dome = 0.7F, .flutes = 0.1F}}},
    {"amber", {"#f58c12", {.finish = finish::lens, .dome = 0.7F, .flutes = 0.1F}}},
};

// The common way from an element to a mask and a colour, which also applies data-corner, so
// handlers that go through it get rounded corners without asking.
Shape shapeOf(const Element& element, const Bodyshop& shop, const char* colour = "#000",
              float strokeWidth = 0) {
  Shape shape = element.rasterise(colour, strokeWidth);
  // The usual value of 0 skips the rounding altogether.
  if (const float corner = element.number("data-corner", 0, 0, 50); corner > 0) {
    // Rounding can wear a narrow shape away, so one left under half a pixel thick is refused
    // instead of vanishing from the picture.
    shape.mask = contoured(shape.mask, shop.pixels(corner) / 2, 0);
    if (thicknessOf(shape.mask) < 0.5F) throw std::runtime_error("is too thin for its corners");
  }
  return shape;
}

/// The mask with bars left out of it, `pitch` pixels apart: louvres, a mesh or a tyre's tread.
Mask perforated(Mask mask, float pitch, bool level, bool upright) {
  // The remainder is the distance to the nearest multiple of the pitch, so bars are 0.36 of a
  // pitch wide and fade over a pixel. With a pitch of 10, position 12 is 2 from a bar's middle and
  // keeps 2 - 1.8 + 0.5 = 0.7 of the mask. Positions count from the picture's origin, so shapes
  // with the same pitch share one pattern.
  const auto gap = [&](int at) {
    const float fromBar = std::abs(std::remainder(static_cast<float>(at), pitch));
    return saturate(fromBar - 0.18F * pitch + 0.5F);
  };
  // Level bars depend on the row and upright ones on the column; with neither, the mask comes back
  // unchanged.
  mask.box().forEach(
      [&](int x, int y) { mask(x, y) *= (level ? gap(y) : 1) * (upright ? gap(x) : 1); });
  return mask;
}

/// Lays a slightly larger shape of another material under a window, lamp or arch.
void addFrame(const Element& element, const Mask& mask, Bodyshop& shop, const char* usual = "none",
              bool flush = true) {
  const std::string name = element.text("data-frame", usual);
  if (name == "none") return;
  if (!materials.contains(name)) throw std::runtime_error("has a frame of no known material");
  // This copies the table's entry, so the changes below stay with this one frame.
  auto [colour, solid] = materials.at(name);
  solid.round = element.number("data-frame-width", 1.4F, 0.1F, 20);
  solid.dome = 0.6F;
  solid.flush = flush;
  const float offset = shop.pixels(solid.round);
  // The circle is rasterised only to turn the material's colour text into a Colour; its mask is
  // thrown away.
  const Shape swatch = element.rasteriseBeside(R"(<circle r="4"/>)", "", colour);
  shop.solid({contoured(mask, offset / 1.4F, offset), swatch.colour}, solid);
}

// Works on a copy of the material's solid. A flush part gets half the dome, so metal drops from
// 0.7 to 0.35, and its frame is made flush as well.
void addSolid(const Material& material, const Element& element, Bodyshop& shop) {
  Solid solid = material.solid;
  solid.round = element.number("data-round", 0, 0, 50);
  solid.flush = element.is("flush");
  if (solid.flush) solid.dome /= 2;
  const Shape shape = shapeOf(element, shop, material.colour);
  addFrame(element, shape.mask, shop, "none", solid.flush);
  shop.solid(shape, solid);
  if (element.is("tread")) {
    // The tread is pressed into the solid just laid, so it has to come after it.
    shop.emboss(perforated(shape.mask, shop.pixels(6.5F), true, true), 1, 0.4F);
  }
}

void addBody(const Element& element, Bodyshop& shop) {
  Finish surface = finish::gloss;
  // A later class wins: an element that is both matt and brushed ends up brushed.
  if (element.is("matt")) surface = finish::satin;
  if (element.is("brushed")) surface = finish::alloy;
  // The waist is usually at 46% of the camera's height, and may lie anywhere from 0 to that
  // height.
  const float height = shop.camera().height;
  shop.body(shapeOf(element, shop, "currentColor"), surface, element.number("data-round", 9, 0, 50),
            element.number("data-waist", 0.46F * height, 0, height));
}

// Colour and surface come first so that std::bind_front can fix them in the table of treatments,
// leaving the two arguments that addShape passes.
void addCoat(const char* colour, Finish surface, const Element& element, Bodyshop& shop) {
  const Shape shape = shapeOf(element, shop, colour);
  addFrame(element, shape.mask, shop);
  shop.coat(shape, surface);
}

void addGlass(const Element& element, Bodyshop& shop) {
  const Shape shape = shapeOf(element, shop, "#98b6bf");
  // Glass has a rubber frame unless data-frame names another material or "none".
  addFrame(element, shape.mask, shop, "rubber");
  shop.window(shape);
}

void addPerspex(const Element& element, Bodyshop& shop) {
  shop.pane(shapeOf(element, shop, "#4a6878"));
}

void addVent(const Element& element, Bodyshop& shop) {
  Shape shape = shapeOf(element, shop, "#1a1b1d");
  addFrame(element, shape.mask, shop);
  const bool mesh = element.is("mesh");
  // This has to use the whole mask: once perforated has run, the bars between the holes are
  // missing from it and would keep their full light.
  if (mesh) shop.expose(shape.mask, 0.4F);
  // A mesh has bars both ways, slats only level ones and bars only upright ones; a plain vent
  // keeps its whole opening.
  shape.mask = perforated(shape.mask, shop.pixels(element.number("data-pitch", 3.5F, 0.5F, 50)),
                          mesh || element.is("slats"), mesh || element.is("bars"));
  shop.vent(shape);
}

// Only the mask matters here. The shared addArch also takes an opening that did not come from the
// element's own outline.
void addDrawnArch(const Element& element, Bodyshop& shop) {
  addArch(element, shapeOf(element, shop).mask, shop);
}

void addSeam(const Element& element, Bodyshop& shop) {
  const Mask line = shapeOf(element, shop, "#000", 0.55F).mask;
  shop.emboss(line, -0.35F, 0.4F);
  shop.expose(line, 0.1F);
}

// At the usual depth of 1 the strength is 0.17; a negative data-depth turns the crease the other
// way, down to -0.85.
void addCrease(const Element& element, Bodyshop& shop) {
  shop.crease(shapeOf(element, shop, "#000", 0.8F).mask,
              0.17F * element.number("data-depth", 1, -5, 5),
              element.number("data-round", 6, 0.5F, 50));
}

/// Relief and exposure only reshape the light on what lies beneath; a colour of their own would
/// silently be lost.
void refuseColour(const Element& element) {
  if (!element.text("fill").empty() || !element.text("stroke").empty()) {
    throw std::runtime_error(
        "has a colour, which would be lost: it only changes the light on what lies beneath");
  }
}

// The element's depth multiplies that of its class: "raised" with a data-depth of 2 gives 1.0, and
// "sunk" with -1 gives 0.5, which raises it. The softness is only the usual value for data-round.
void addRelief(float depth, float softness, const Element& element, Bodyshop& shop) {
  refuseColour(element);
  shop.emboss(shapeOf(element, shop).mask, depth * element.number("data-depth", 1, -5, 5),
              element.number("data-round", softness, 0, 50));
}

void addExposure(float factor, const Element& element, Bodyshop& shop) {
  refuseColour(element);
  shop.expose(shapeOf(element, shop).mask, factor);
}

/// The classes that are not materials.
const std::map<std::string, std::function<void(const Element&, Bodyshop&)>> treatments{
    {"body", addBody},
    {"paint", std::bind_front(addCoat, "currentColor", finish::gloss)},
    {"trim", std::bind_front(addCoat, "#1d1e21", finish::satin)},
    {"steel", std::bind_front(addCoat, "#c9cdd2", finish::alloy)},
    {"screen", std::bind_front(addCoat, "#2e4250", finish::darkGlass)},
    {"led", std::bind_front(addCoat, "#ffffff", Finish{.glow = 1})},
    {"glass", addGlass},
    {"perspex", addPerspex},
    {"vent", addVent},
    {"arch", addDrawnArch},
    {"seam", addSeam},
    {"crease", addCrease},
    {"raised", std::bind_front(addRelief, 0.5F, 0.9F)},
    {"sunk", std::bind_front(addRelief, -0.5F, 0.9F)},
    {"bulge", std::bind_front(addRelief, 0.22F, 7.0F)},
    {"hollow", std::bind_front(addRelief, -0.22F, 4.0F)},
    {"shade", std::bind_front(addExposure, 0.55F)},
    {"light", std::bind_front(addExposure, 1.35F)},
};

}  // namespace

// Both tables are asked before at() is called, so an unknown class gets the message below and not
// a std::out_of_range. A name in both tables would count as a material.
void addShape(const Element& element, Bodyshop& shop) {
  const std::string kind = element.kind();
  if (materials.contains(kind)) {
    addSolid(materials.at(kind), element, shop);
  } else if (treatments.contains(kind)) {
    treatments.at(kind)(element, shop);
  } else {
    throw std::runtime_error("has no class that the studio knows");
  }
}

void addArch(const Element& element, const Mask& opening, Bodyshop& shop) {
  addFrame(element, opening, shop);
  shop.arch(opening, element.number("data-flare", 1, 0, 5));
}

}  // namespace studio
