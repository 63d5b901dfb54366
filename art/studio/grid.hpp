#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace studio {

/// A position or a size in whole pixels, cut towards 0 as a cast would, but safe whatever the
/// float: one that lies far out stops at a reach that no box overflows in, and NaN is 0.
inline int pixelOf(double value) {
  constexpr double reach = 1 << 24;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -reach, reach));
}

/// A rectangle of the picture's pixels; `right` and `bottom` lie just outside it.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return std::max(right - left, 0); }
  int height() const { return std::max(bottom - top, 0); }
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }

  Box operator&(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  void forEach(auto visit) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) visit(x, y);
    }
  }
};

/// One value for each pixel of a box, addressed in the picture's own coordinates.
template <class Value>
class Grid {
 public:
  explicit Grid(Box box)
      : box_(box), values_(static_cast<std::size_t>(box.width()) * box.height()) {}

  const Box& box() const { return box_; }
  Value& operator()(int x, int y) { return values_[index(x, y)]; }
  const Value& operator()(int x, int y) const { return values_[index(x, y)]; }

  /// Like the call operator, but empty outside the box.
  Value at(int x, int y) const { return box_.holds(x, y) ? (*this)(x, y) : Value{}; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - box_.top) * box_.width() + (x - box_.left);
  }

  Box box_;
  std::vector<Value> values_;
};

}  // namespace studio
