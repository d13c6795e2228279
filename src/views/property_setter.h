#pragma once

// The one shape of a view's property setter: compare, assign, recompute what depends on it,
// repaint, then emit. Assign is the first two steps of a setter that acts only when the value
// changes; a setter that acts on every write says so where it is defined.

namespace rv {

// Assigns and tells whether the value changed.
template <typename T>
bool Assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace rv
