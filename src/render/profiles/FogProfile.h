#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Light.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Material;

/// The scene shaders' own distance, height and view fog and the sky's height fog: five global
/// vectors and one keyword. A profile writes them to the globals or to one material, and can
/// blend from the fog in force to its own values.
class FogProfile final : public Object {
public:
    static void Describe(TypeBuilder<FogProfile>& type);

    /// The five vectors of a profile, computed once for materials that batch.
    struct BatchingCache {
        Vector4 fogColor0;
        Vector4 fogColor1;
        Vector4 fogColor2;
        Vector4 fogParams;
        Vector4 skyboxFogParams;
    };

    Color fogColorBase{0.0f, 0.0f, 0.0f, 0.0f};
    Color fogColorInLight{0.0f, 0.0f, 0.0f, 0.0f};
    Color fogColorInView{0.0f, 0.0f, 0.0f, 0.0f};
    float fogStart = 500.0f;
    float fogDensity = 0.001f;
    float heightFogFactor = 0.01f;
    float heightFogOffset = 1.0f;
    float viewFogFactor = 5.0f;
    float viewFogOffset = 1.0f;
    float skyboxHeightFogFactor = 0.0f;
    float skyboxHeightFogOffset = 0.0f;
    float skyClarity = 0.0f;
    /// The fog in force when a transition began; never stored.
    Ref<FogProfile> snapshot;

    void ApplyNow();
    void ApplyNow(Material* material);
    BatchingCache GenBatchingCache() const;
    void ApplyNow(Material* material, const BatchingCache& cache);
    static void Unapply() {}
    static void Unapply(Material*) {}
    /// Reads back the fog last written to the globals, whoever wrote it.
    void BeginTransition();
    /// Blends from the snapshot (0) to this profile (1 or more); the keyword is left alone.
    void UpdateTransition(float percent);
};

/// Applies its fog profile to the globals every frame.
class FogSetup final : public Behaviour {
public:
    static void Describe(TypeBuilder<FogSetup>& type);

    Ref<FogProfile> profile;

protected:
    void Update() override;
};

/// Drives the engine's built-in fog from its fields once it starts.
class FogSetting final : public Behaviour {
public:
    static void Describe(TypeBuilder<FogSetting>& type);

    bool use = false;
    FogMode mode = FogMode::Linear;
    /// Stored templates use this spelling.
    int densiy = 1;
    int startDistance = 1;
    int endDistance = 100;
    Color color = Color::black;

    void Change();

protected:
    void Start() override { Change(); }
};

} // namespace Vantor
