// ItemBounds: a rectangle in points, in the order scripts use for geometric
// bounds: top, left, bottom, right. A value; y grows downwards.
#pragma once

#include "ZZTypes.h"

struct ItemBounds {
  PMReal top = 0;
  PMReal left = 0;
  PMReal bottom = 0;
  PMReal right = 0;

  PMReal Width() const { return right - left; }
  PMReal Height() const { return bottom - top; }
  // Bounds with bottom >= top and right >= left.
  bool IsWellFormed() const { return bottom >= top && right >= left; }
  bool Contains(PMReal y, PMReal x) const { return y >= top && y <= bottom && x >= left && x <= right; }
  ItemBounds Offset(PMReal dy, PMReal dx) const { return {top + dy, left + dx, bottom + dy, right + dx}; }
  friend bool operator==(const ItemBounds& a, const ItemBounds& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
  }
  friend bool operator!=(const ItemBounds& a, const ItemBounds& b) { return !(a == b); }
};
