#include "shell/helpers/TouchSource.h"

namespace Vantor {
namespace {

class DeviceTouches final : public ITouchSource {
public:
    int TouchCount() override { return Input::touchCount(); }
    Touch GetTouch(int index) override { return Input::GetTouch(index); }
};

std::shared_ptr<ITouchSource>& Installed() {
    static std::shared_ptr<ITouchSource> source;
    return source;
}

} // namespace

ITouchSource& ITouchSource::Current() {
    static DeviceTouches device;
    if (Installed()) {
        return *Installed();
    }
    return device;
}

void ITouchSource::Install(std::shared_ptr<ITouchSource> source) {
    Installed() = std::move(source);
}

bool ITouchSource::IsInstalled() {
    return Installed() != nullptr;
}

} // namespace Vantor
