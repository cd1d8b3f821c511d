#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;

/// What the material binds share: the graphic whose material they write, the property's id,
/// and a write every frame, so that a value changed by anything reaches the material at once.
class GraphicMaterialBindBase : public Behaviour {
public:
    static void Describe(TypeBuilder<GraphicMaterialBindBase>& type);

    std::string key;

    /// Writes the value into the graphic's material, when there is one.
    void Bind();
    void SetTarget(GameObject* target);

protected:
    void Awake() override;
    void Update() override { Bind(); }
    virtual void Write(Material& material) = 0;

    Handle<Graphic> m_Graphic;
    int m_ID = 0;
};

class GraphicMaterialFloatBind final : public GraphicMaterialBindBase {
public:
    static void Describe(TypeBuilder<GraphicMaterialFloatBind>& type);
    float value = 0.0f;

protected:
    void Write(Material& material) override;
};

class GraphicMaterialColorBind final : public GraphicMaterialBindBase {
public:
    static void Describe(TypeBuilder<GraphicMaterialColorBind>& type);
    Color value = Color::white;

protected:
    void Write(Material& material) override;
};

class GraphicMaterialVectorBind final : public GraphicMaterialBindBase {
public:
    static void Describe(TypeBuilder<GraphicMaterialVectorBind>& type);
    Vector4 value;

protected:
    void Write(Material& material) override;
};

class GraphicMaterialTextureScaleOffsetBind final : public GraphicMaterialBindBase {
public:
    static void Describe(TypeBuilder<GraphicMaterialTextureScaleOffsetBind>& type);
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;

protected:
    void Write(Material& material) override;
};

/// Plays float curves into named shader properties of its graphic's material.
class GraphicMaterialAnimationPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<GraphicMaterialAnimationPlayer>& type);

    struct Animation {
        static void Describe(TypeBuilder<Animation>& type);
        std::string name;
        float delay = 0.0f;
        AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        int id = 0;
        bool operator==(const Animation&) const = default;
    };

    std::vector<Animation> animations;

    float length() const noexcept { return m_Length; }
    bool playing() const noexcept { return m_Playing; }
    void Play();
    void Stop();
    void Simulate(float time);
    void SetTarget(GameObject* target);
    /// Recomputes the property ids and the length.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Handle<Graphic> m_Graphic;
    float m_Time = 0.0f;
    float m_Length = 0.0f;
    bool m_Playing = false;
};

} // namespace Vantor
