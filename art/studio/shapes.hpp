#pragma once

#include "bodyshop.hpp"
#include "element.hpp"

namespace studio {

/// Builds one shape of a drawing as its class says. Throws if the class is unknown.
void addShape(const Element& element, Bodyshop& shop);

/// Cuts a wheel arch, with the lip and the frame that the element asks for.
void addArch(const Element& element, const Mask& opening, Bodyshop& shop);

}  // namespace studio
