#pragma once

#include <memory>

#include "engine/input/Input.h"

namespace Vantor {

/// Where the script helpers read touches: the input service's active virtual input, which also
/// holds touches that scripts and tests inject. That service stands above the helpers and
/// installs itself at start-up; until it does, the device's own touches are read.
class ITouchSource {
public:
    virtual ~ITouchSource() = default;

    /// The touches this frame; 0 when there are none.
    virtual int TouchCount() = 0;
    /// The touch at `index`; an index beyond the touches is the source's error.
    virtual Touch GetTouch(int index) = 0;

    /// The installed source, or the device's touches.
    static ITouchSource& Current();
    /// Installs a source; null goes back to the device's touches.
    static void Install(std::shared_ptr<ITouchSource> source);
    static bool IsInstalled();
};

} // namespace Vantor
