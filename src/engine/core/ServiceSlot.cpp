#include "engine/core/ServiceSlot.h"

#include <algorithm>

namespace Vantor {

namespace {

// Made on first use, by the first slot made: a slot of any library may be made before any other
// static object of this one.
std::vector<const ServiceSlotBase*>& Slots() {
    static std::vector<const ServiceSlotBase*> slots;
    return slots;
}

} // namespace

ServiceSlotBase::ServiceSlotBase(std::string_view name) : m_Name(name) {
    Slots().push_back(this);
}

ServiceSlotBase::~ServiceSlotBase() {
    std::vector<const ServiceSlotBase*>& slots = Slots();
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

const std::vector<const ServiceSlotBase*>& ServiceSlotBase::All() {
    return Slots();
}

} // namespace Vantor
