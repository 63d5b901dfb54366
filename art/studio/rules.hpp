#pragma once

#include <pugixml.hpp>

namespace studio {

/// Throws if an element stands inside more groups and parts than a drawing needs, which would
/// build deeper than the studio goes.
void checkDepth(int depth);

/// Throws, naming the element, if a file holds anything besides its <svg> element, or an element,
/// attribute or transform that would reach the renderer past the studio's checks.
void checkFile(const pugi::xml_document& document);

}  // namespace studio
