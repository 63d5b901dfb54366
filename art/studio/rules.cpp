#include "rules.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "element.hpp"

namespace studio {
namespace {

/// What the studio builds. Any other element, such as text or a filter, would hand the renderer
/// work that no range holds in check.
constexpr std::array<std::string_view, 12> drawn{"svg",     "title", "defs",     "g",
                                                 "use",     "path",  "rect",     "circle",
                                                 "ellipse", "line",  "polyline", "polygon"};

/// Attributes that would set what the ranges hold in check, or hand the renderer work without end.
constexpr std::array<const char*, 4> unchecked{"style", "filter", "mask", "clip-path"};

std::string listOf(const auto& words) {
  std::string list;
  for (const std::string_view word : words) {
    list += (list.empty() ? "" : word == words.back() ? " and " : ", ") + std::string(word);
  }
  return list;
}

void checkElement(const Element& element, int depth) {
  if (std::ranges::find(drawn, element.tag()) == drawn.end()) {
    throw std::runtime_error("is not one of the elements that the studio draws: " + listOf(drawn));
  }
  for (const char* name : unchecked) {
    if (!element.node().attribute(name).empty()) {
      throw std::runtime_error(attribute(name, element.text(name)).substr(1) +
                               " is not taken: none of " + listOf(unchecked) +
                               " gets past the studio's checks");
    }
  }
  checkDepth(depth);
  element.checkTransform();
}

/// Checks every element of a file, however deep, without a call for each level.
class Checker : public pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element) {
      const Element element(node);
      naming(element, [&] { checkElement(element, depth()); });
    }
    return true;
  }
};

}  // namespace

void checkDepth(int depth) {
  constexpr int deepest = 32;
  if (depth > deepest) {
    throw std::runtime_error("stands inside more than " + std::to_string(deepest) +
                             " groups and parts");
  }
}

void checkFile(const pugi::xml_document& document) {
  const pugi::xml_node root = document.child("svg");
  if (!root) throw std::runtime_error("holds no <svg> element");
  for (const pugi::xml_node node : document.children()) {
    if (node != root) {
      throw std::runtime_error(Element(node).written() + " stands outside the <svg> element");
    }
  }
  Checker checker;
  pugi::xml_node(document).traverse(checker);
}

}  // namespace studio
