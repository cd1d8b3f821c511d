#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Component.h"

namespace Vantor {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };

/// The surroundings that reflective surfaces inside its box see: in custom mode, an authored cube
/// texture at an intensity. The box is `size` around the probe's position plus `center`.
class ReflectionProbe final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionProbe>& type);
    ~ReflectionProbe() override;

    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    Ref<Texture> customBakedTexture;
    float intensity = 1.0f;
    /// The box's offset from the probe's position.
    Vector3 center;
    Vector3 size{10.0f, 10.0f, 10.0f};

    /// The cube texture in use: the custom one in custom mode, else none.
    Texture* texture() const noexcept {
        return mode == ReflectionProbeMode::Custom ? customBakedTexture.Get() : nullptr;
    }
    /// Whether a world point lies in the probe's box.
    bool Contains(Vector3 point) const;

    /// Enabled probes in active objects, in the order they were enabled.
    static const std::vector<ReflectionProbe*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

void Describe(TypeBuilder<ReflectionProbeMode>& type);

} // namespace Vantor
