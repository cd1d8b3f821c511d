/*
 * Picks where touches are read from: the installed source if the slot is filled, else the device
 * input.
 */
#include "shell/helpers/TouchSource.h"

#include "engine/core/ServiceSlot.h"

namespace Vantor {
namespace {

class DeviceTouches final : public ITouchSource {
public:
    int TouchCount() override { return Input::touchCount(); }
    Touch GetTouch(int index) override { return Input::GetTouch(index); }
};

ServiceSlot<std::shared_ptr<ITouchSource>> installed("ITouchSource.source");

} // namespace

// Ask again for each use: the reference may dangle once Install replaces the source.
ITouchSource& ITouchSource::Current() {
    static DeviceTouches device;
    if (installed.filled()) {
        return *installed.get();
    }
    return device;
}

void ITouchSource::Install(std::shared_ptr<ITouchSource> source) {
    installed.Install(std::move(source));
}

bool ITouchSource::IsInstalled() {
    return installed.filled();
}

} // namespace Vantor
