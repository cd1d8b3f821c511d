#pragma once

#include "engine/canvas/ScrollRect.h"

namespace Vantor {

/// The scroll view of a recycling list: the engine's scroll view, scrolling vertically until
/// the list sets its axis. Stored templates and scripts name it.
class ListScroller : public ScrollRect {
public:
    static void Describe(TypeBuilder<ListScroller>& type);
    ListScroller() { horizontal = false; }
};

} // namespace Vantor
