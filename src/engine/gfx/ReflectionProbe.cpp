/*
 * Keeps a list of enabled probes and tests points against their boxes. OnEnable appends a probe
 * and OnDisable takes it out, so the list's order is the order of enabling, which callers of All
 * can use to break ties.
 */
#include "engine/gfx/ReflectionProbe.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// Built at the first call, so it exists before any probe adds itself.
std::vector<ReflectionProbe*>& Probes() {
    static std::vector<ReflectionProbe*> probes;
    return probes;
}

} // namespace

void Describe(TypeBuilder<ReflectionProbeMode>& type) {
    type.Value("Baked", ReflectionProbeMode::Baked)
        .Value("Realtime", ReflectionProbeMode::Realtime)
        .Value("Custom", ReflectionProbeMode::Custom);
}

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& type) {
    using T = ReflectionProbe;
    type.Base<Behaviour>()
        .Field("mode", &T::mode, Stored | Script)
        .Field("customBakedTexture", &T::customBakedTexture, Stored | Script)
        .Field("intensity", &T::intensity, Stored | Script)
        .Field("center", &T::center, Stored | Script)
        .Field("size", &T::size, Stored | Script)
        .Property("texture", &T::texture, Script)
        .Method("Contains", &T::Contains, Script);
}

ReflectionProbe::~ReflectionProbe() {
    // Erasing a probe that OnDisable already took out does nothing.
    std::erase(Probes(), this);
}

void ReflectionProbe::OnEnable() {
    Probes().push_back(this);
}

void ReflectionProbe::OnDisable() {
    std::erase(Probes(), this);
}

const std::vector<ReflectionProbe*>& ReflectionProbe::All() {
    return Probes();
}

// The box follows the position but not the rotation or scale. Faces count as inside: a size of 10
// reaches 5 each way.
bool ReflectionProbe::Contains(Vector3 point) const {
    Transform* t = transform();
    Vector3 middle = (t ? t->position() : Vector3::zero) + center;
    Vector3 d = point - middle;
    return std::abs(d.x) <= size.x * 0.5f && std::abs(d.y) <= size.y * 0.5f &&
           std::abs(d.z) <= size.z * 0.5f;
}

} // namespace Vantor
