#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {

/// A 320 x 240 headless screen with the canvas's types registered, and helpers that build
/// interfaces.
class CanvasTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
    }

    /// A scene object whose transform is a rectangle.
    static Ref<GameObject> Element(const char* name, Transform* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        return object;
    }

    static RectTransform* RectOf(GameObject* object) {
        return static_cast<RectTransform*>(object->transform());
    }

    /// A root canvas over the screen.
    static Canvas* OverlayCanvas(const char* name = "Canvas") {
        Ref<GameObject> object = Element(name);
        return object->AddComponent<Canvas>();
    }

    /// An image of a size, placed by its centre from the parent's centre.
    static Image* Box(Transform* parent, Vector2 size, Vector2 at, Color color,
                      const char* name = "Box") {
        Ref<GameObject> object = Element(name, parent);
        RectTransform* rect = RectOf(object.Get());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        Image* image = object->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    static Ref<Texture2D> Solid(int width, int height, Color color, const char* name = "solid") {
        auto texture = MakeRef<Texture2D>(width, height, TextureFormat::RGBA32, false);
        texture->name = name;
        texture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, color));
        texture->Apply(false, false);
        return texture;
    }
};

} // namespace Vantor
