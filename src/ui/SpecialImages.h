#pragma once

#include "engine/physics/Collider2D.h"
#include "ui/UIImage.h"

namespace Vantor {

/// An image drawn only outside the masks that enclose it: a dark overlay with a hole where a
/// mask above it marks the stencil, as guides and highlights need.
class UIHoleImage : public UIImage {
public:
    static void Describe(TypeBuilder<UIHoleImage>& type);
    ~UIHoleImage() override;

    Material* GetModifiedMaterial(Material* baseMaterial) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    Material* m_HoleMaterial = nullptr;
};

/// An image that takes touches only inside the 2D polygon collider on its object.
class UIPolygonImage : public UIImage {
public:
    static void Describe(TypeBuilder<UIPolygonImage>& type);

    /// Found on first use.
    Handle<PolygonCollider2D> polygon;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

/// An invisible graphic that only catches touches over its rectangle.
class Empty4Raycast : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<Empty4Raycast>& type);

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
};

} // namespace Vantor
