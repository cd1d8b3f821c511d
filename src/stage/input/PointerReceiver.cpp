/*
 * Turns a press and release of the left button into OnMouseUpAsButton calls on the object whose
 * collider was under the pointer both times. Install hooks Step into the interface-event stage. On
 * a press Step stores what Pick finds, and on a release it picks again and calls Notify only for
 * the same collider.
 */
#include "stage/input/PointerReceiver.h"

#include <cmath>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

struct PointerState {
    bool installed = false;
    Handle<Component> pressed; ///< The collider the button went down over.
};

PointerState& State() {
    static PointerState state;
    return state;
}

/// The collider under the pointer: a 3D one along the camera's ray first, else a 2D one where
/// the ray crosses z = 0.
Component* Pick() {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return nullptr;
    }
    Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    // A 3D hit within the far clip distance wins over any 2D collider, even one that is nearer.
    if (Physics::Raycast(ray, hit, camera->farClipPlane())) {
        if (Collider* collider = hit.collider()) {
            return collider;
        }
    }
    Vector3 point = ray.origin;
    // A ray nearly parallel to the plane z = 0 has no usable crossing, and dividing by its z would
    // blow up; the ray's origin is used then. Otherwise, origin z -10 and direction z 0.5 give a
    // factor of 20.
    if (std::abs(ray.direction().z) > 1e-6f) {
        point = ray.origin + ray.direction() * (-ray.origin.z / ray.direction().z);
    }
    return Physics2D::OverlapPoint(Vector2{point.x, point.y});
}

void Notify(Component& collider) {
    GameObject* object = collider.gameObject();
    if (collider.IsDestroyed() || object == nullptr || object->IsDestroyed() ||
        !object->activeInHierarchy()) {
        return;
    }
    // A snapshot: a receiver may add, remove or destroy components.
    std::vector<Ref<Component>> receivers;
    for (const Ref<Component>& component : object->Components()) {
        if (!component->IsDestroyed() && dynamic_cast<PointerReceiver*>(component.Get())) {
            receivers.push_back(component);
        }
    }
    for (const Ref<Component>& component : receivers) {
        // Checked again before each call, because an earlier receiver may have destroyed this one
        // or deactivated the object.
        if (component->IsDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        try {
            dynamic_cast<PointerReceiver*>(component.Get())->OnMouseUpAsButton();
        } catch (...) {
            LogCallbackFailure(std::current_exception());
        }
    }
}

} // namespace

void PointerClicks::Install() {
    PointerState& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    Engine::AddStageHandler(FrameStage::InterfaceEvents, &PointerClicks::Step);
}

void PointerClicks::Step() {
    PointerState& state = State();
    // Two separate tests, press first, so that a press and release within one frame still make a
    // click.
    if (Input::GetMouseButtonDown(0)) {
        state.pressed = Pick();
    }
    if (Input::GetMouseButtonUp(0)) {
        Component* pressed = state.pressed.TryGet();
        // Cleared before the receivers run, so each press leads to at most one click.
        state.pressed = nullptr;
        if (pressed != nullptr && Pick() == pressed) {
            Notify(*pressed);
        }
    }
}

} // namespace Vantor
