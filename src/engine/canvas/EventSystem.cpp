/*
 * Runs the interface's events once a frame: the stage handler ticks the current EventSystem, which
 * notifies the selected object, updates its input modules and lets the first active one process
 * input. That module turns keys, touches and the mouse into events, asking RaycastAll what lies
 * under each pointer and sending the callbacks through ExecuteEvents. Raycasters and event systems
 * register themselves in shared lists while enabled. Per-pointer state lives from frame to frame
 * in PointerEventData, so the order in which it is read, sent and cleared matters throughout.
 */
#include "engine/canvas/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// --- Sending events --------------------------------------------------------------------------

bool ExecuteEvents::Listens(const Component& component) {
    // Liveness is tested before the cast and the enabled check, so a destroyed component is never
    // asked for its state. A component that is not a Behaviour has no enabled state and listens as
    // long as it is alive.
    if (!component.IsAlive()) {
        return false;
    }
    auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

// Gives null both for an object without a transform and for one at the top of its hierarchy, which
// ends an upward walk.
Transform* ExecuteEvents::ParentOf(const GameObject& object) {
    return object.transform() ? object.transform()->parent() : nullptr;
}

void ExecuteEvents::LogHandlerError(const std::exception& error, const Component* component) {
    Log::WriteException(error, component);
}

namespace {

// Turns a run-time handler kind into the matching member function pointer and passes it to
// `visit`. The pointer's type carries both the interface and the event data type, so a generic
// lambda can pick the right overload. Every case must return the same type, because the return
// type is deduced. A new kind needs a case here.
template <class Visit>
auto ByKind(ExecuteEvents::Handler kind, Visit visit) {
    using H = ExecuteEvents::Handler;
    switch (kind) {
    case H::pointerEnterHandler:
        return visit(&IPointerEnterHandler::OnPointerEnter);
    case H::pointerExitHandler:
        return visit(&IPointerExitHandler::OnPointerExit);
    case H::pointerDownHandler:
        return visit(&IPointerDownHandler::OnPointerDown);
    case H::pointerUpHandler:
        return visit(&IPointerUpHandler::OnPointerUp);
    case H::pointerClickHandler:
        return visit(&IPointerClickHandler::OnPointerClick);
    case H::initializePotentialDrag:
        return visit(&IInitializePotentialDragHandler::OnInitializePotentialDrag);
    case H::beginDragHandler:
        return visit(&IBeginDragHandler::OnBeginDrag);
    case H::dragHandler:
        return visit(&IDragHandler::OnDrag);
    case H::endDragHandler:
        return visit(&IEndDragHandler::OnEndDrag);
    case H::dropHandler:
        return visit(&IDropHandler::OnDrop);
    case H::scrollHandler:
        return visit(&IScrollHandler::OnScroll);
    case H::updateSelectedHandler:
        return visit(&IUpdateSelectedHandler::OnUpdateSelected);
    case H::selectHandler:
        return visit(&ISelectHandler::OnSelect);
    case H::deselectHandler:
        return visit(&IDeselectHandler::OnDeselect);
    case H::submitHandler:
        return visit(&ISubmitHandler::OnSubmit);
    case H::cancelHandler:
        return visit(&ICancelHandler::OnCancel);
    case H::moveHandler:
        return visit(&IMoveHandler::OnMove);
    }
    // Reached when the value matches no case, such as an integer cast to Handler from outside its
    // range.
    throw ArgumentError(Format("{} is not an event handler kind", static_cast<int>(kind)));
}

// Overload resolution on the callback's parameter type chooses among the three Send functions.
// This one needs the data to really be a PointerEventData and throws otherwise, before any handler
// runs.
template <class H>
bool Send(GameObject* target, BaseEventData* data, void (H::*function)(PointerEventData&)) {
    auto* pointer = dynamic_cast<PointerEventData*>(data);
    if (!pointer) {
        throw ArgumentError("this event needs a PointerEventData");
    }
    return ExecuteEvents::Execute(target, *pointer, function);
}

template <class H>
bool Send(GameObject* target, BaseEventData* data, void (H::*function)(AxisEventData&)) {
    auto* axis = dynamic_cast<AxisEventData*>(data);
    if (!axis) {
        throw ArgumentError("this event needs an AxisEventData");
    }
    return ExecuteEvents::Execute(target, *axis, function);
}

// Takes any event data, since every kind derives from BaseEventData. It dereferences `data`
// unchecked, so ExecuteKind has to reject null first.
template <class H>
bool Send(GameObject* target, BaseEventData* data, void (H::*function)(BaseEventData&)) {
    return ExecuteEvents::Execute(target, *data, function);
}

// The function pointer is never called; it is there so that the compiler can deduce H from it.
template <class H, class D>
GameObject* Handling(GameObject* root, void (H::*)(D&)) {
    return ExecuteEvents::GetEventHandler<H>(root);
}

} // namespace

bool ExecuteEvents::ExecuteKind(GameObject* target, BaseEventData* data, Handler kind) {
    if (!data) {
        throw ArgumentNullError("eventData");
    }
    return ByKind(kind, [&](auto function) { return Send(target, data, function); });
}

GameObject* ExecuteEvents::GetEventHandlerKind(GameObject* root, Handler kind) {
    return ByKind(kind, [&](auto function) { return Handling(root, function); });
}

bool ExecuteEvents::CanHandleEventKind(GameObject* target, Handler kind) {
    // The lookup may answer with an object other than the one asked about, so the comparison makes
    // sure that `target` itself handles the event.
    return target && GetEventHandlerKind(target, kind) == target;
}

// Finds one handling object, sends it the event and returns it, whether or not the handlers marked
// the data as used. Null data throws only when a handler was found, since the check sits in
// ExecuteKind.
GameObject* ExecuteEvents::ExecuteHierarchyKind(GameObject* root, BaseEventData* data,
                                                Handler kind) {
    GameObject* target = GetEventHandlerKind(root, kind);
    if (target) {
        ExecuteKind(target, data, kind);
    }
    return target;
}

// --- Raycasters ------------------------------------------------------------------------------

namespace {

// A function-local static is built on first use, so registration does not depend on the order in
// which globals are initialised. The pointers do not own anything: OnEnable adds and OnDisable
// must remove, or a dangling entry would remain.
std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> all;
    return all;
}

// The order carries meaning here: the front entry is the current system.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> all;
    return all;
}

} // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Raycasters();
}

void BaseRaycaster::OnEnable() {
    Raycasters().push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(Raycasters(), this);
}

// Climbs through all ancestors and overwrites `root` at each enabled raycaster, so the topmost one
// wins. With none above, the raycaster is its own root. RaycastComparer uses this to decide
// whether two graphic depths can be compared.
BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
    for (Transform* at = transform() ? transform()->parent() : nullptr; at; at = at->parent()) {
        for (const Ref<Component>& component : at->gameObject()->Components()) {
            auto* found = dynamic_cast<BaseRaycaster*>(component.Get());
            if (found && found->isActiveAndEnabled()) {
                root = found;
            }
        }
    }
    return root;
}

Canvas* GraphicRaycaster::canvas() const {
    return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* own = canvas();
    return own ? own->EventCamera() : nullptr;
}

// An overlay canvas ranks by its own sorting order; in the other render modes the base class's
// value applies.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* own = canvas();
    if (own && own->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        return own->sortingOrder();
    }
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* own = canvas();
    if (own && own->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        // The render order comes from the root canvas, so nested overlay canvases under one root
        // tie here and are separated by later criteria.
        return own->rootCanvas()->renderOrder();
    }
    return BaseRaycaster::renderOrderPriority();
}

namespace {

// Tests the point in the rectangle's local space, so rotation and scale are accounted for. Padding
// moves the edges inwards: x left, y bottom, z right, w top. A rectangle from 0 to 100 with
// padding.x of 10 starts accepting at 10, and a negative padding of -10 would start at -10.
bool ContainsWithPadding(RectTransform* rect, Vector2 screen, Camera* camera, Vector4 padding) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) {
        return false;
    }
    Rect r = rect->rect();
    Rect padded = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                                   r.yMax() - padding.w);
    return padded.Contains(local);
}

} // namespace

// Appends one result for each graphic hit beneath this raycaster's canvas, in descending depth. It
// adds to `results` without clearing, because RaycastAll collects from several raycasters into the
// same list.
void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) {
        return;
    }
    // A canvas that does not draw itself lends its graphics to the one that does.
    Canvas* drawing = own;
    // Climbs to the nearest ancestor with an enabled canvas and repeats until one draws itself.
    // Running out of ancestors leaves `drawing` null, and then nothing can be hit.
    while (drawing && !drawing->DrawsItself()) {
        Transform* above = drawing->transform()->parent();
        drawing = nullptr;
        for (; above && !drawing; above = above->parent()) {
            auto* found = above->gameObject()->GetComponent<Canvas>();
            if (found && found->isActiveAndEnabled()) {
                drawing = found;
            }
        }
    }
    if (!drawing) {
        return;
    }
    Camera* camera = eventCamera();
    Vector2 position = eventData.position;
    if (camera) {
        Vector3 viewport = camera->ScreenToViewportPoint({position.x, position.y, 0.0f});
        // The viewport runs from 0 to 1 on both axes, so a pointer outside this camera's area ends
        // the cast before any graphic is tested.
        if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) {
            return;
        }
    }
    m_Hits.clear();
    for (Graphic* graphic : drawing->Graphics()) {
        // The drawing canvas may hold graphics from elsewhere in its hierarchy, so the IsChildOf
        // test keeps those beneath this raycaster's own canvas. Graphics with a negative depth are
        // passed over too.
        if (!graphic->IsAlive() || !graphic->raycastTarget() || graphic->IsCulled() ||
            graphic->depth() < 0 || !graphic->transform()->IsChildOf(own->transform())) {
            continue;
        }
        RectTransform* rect = graphic->rectTransform();
        if (!rect || !ContainsWithPadding(rect, position, camera, graphic->raycastPadding())) {
            continue;
        }
        // The z of a screen point is its distance in front of the camera, so this drops graphics
        // whose pivot lies beyond the far plane.
        if (camera && camera->WorldToScreenPoint(rect->position()).z > camera->farClipPlane()) {
            continue;
        }
        // The graphic's own test runs last, after the cheaper flags and the rectangle have ruled
        // out most candidates.
        if (graphic->Raycast(position, camera)) {
            m_Hits.push_back(graphic);
        }
    }
    // Greater depth comes first. The sort is stable, so graphics of equal depth keep the order of
    // the canvas's list.
    std::stable_sort(m_Hits.begin(), m_Hits.end(),
                     [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });
    // Without a camera, screen and canvas coordinates are used alike, and the ray runs straight
    // along z from -1000.
    Ray ray(Vector3(position.x, position.y, -1000.0f), Vector3(0.0f, 0.0f, 1.0f));
    if (camera) {
        ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    }
    for (Graphic* graphic : m_Hits) {
        GameObject* object = graphic->gameObject();
        Transform* t = graphic->transform();
        Vector3 forward = t->forward();
        if (ignoreReversedGraphics) {
            Vector3 look = camera ? camera->transform()->forward() : Vector3(0.0f, 0.0f, 1.0f);
            // A graphic whose forward points against the view, or exactly across it, shows its
            // back or its edge and is skipped.
            if (Vector3::Dot(look, forward) <= 0.0f) {
                continue;
            }
        }
        float distance = 0.0f;
        if (camera) {
            // Intersects the ray with the graphic's plane: the offset to the plane along its
            // normal, divided by how fast the ray approaches it. With forward (0, 0, 1), the
            // graphic at z 5 and a ray from z 0 along z, that is 5 / 1 = 5.
            float facing = Vector3::Dot(forward, ray.direction());
            // A ray nearly parallel to the plane would divide by almost zero.
            if (std::fabs(facing) < 1e-6f) {
                continue;
            }
            distance = Vector3::Dot(forward, t->position() - ray.origin) / facing;
            // A negative distance puts the plane behind the ray's origin. Without a camera this
            // block is skipped and the distance stays 0.
            if (distance < 0.0f) {
                continue;
            }
        }
        RaycastResult result;
        result.gameObject = object;
        result.module = this;
        result.distance = distance;
        result.screenPosition = position;
        // The place in the shared list, counting hits of earlier raycasters. RaycastComparer falls
        // back on it last, so of two otherwise equal hits the one added first wins.
        result.index = static_cast<float>(results.size());
        result.depth = graphic->depth();
        // Sorting comes from the canvas that draws the graphic, which need not be the one this
        // raycaster sits on.
        result.sortingLayer = drawing->sortingLayerID();
        result.sortingOrder = drawing->sortingOrder();
        result.worldPosition = ray.origin + ray.direction() * distance;
        result.worldNormal = -forward;
        results.push_back(result);
    }
}

// --- Event system ----------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    auto& all = Systems();
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& all = Systems();
    if (!system) {
        return;
    }
    // Removing the system before inserting it keeps it in the list once, so a single erase in
    // OnDisable is enough. Null leaves the order as it is.
    std::erase(all, system);
    all.insert(all.begin(), system);
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
}

void EventSystem::Start() {
    if (GameObject* first = m_FirstSelected.TryGet()) {
        SetSelectedGameObject(first);
    }
}

GameObject* EventSystem::firstSelectedGameObject() const {
    return m_FirstSelected.TryGet();
}

void EventSystem::SetFirstSelectedGameObject(GameObject* object) {
    m_FirstSelected = object;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return m_CurrentSelected.TryGet();
}

// The first active module in component order is the one that gets to process input. The modules
// must sit on the same object as the event system.
BaseInputModule* EventSystem::currentInputModule() const {
    if (!gameObject()) {
        return nullptr;
    }
    for (const Ref<Component>& component : gameObject()->Components()) {
        auto* module = dynamic_cast<BaseInputModule*>(component.Get());
        if (module && module->isActiveAndEnabled()) {
            return module;
        }
    }
    return nullptr;
}

// Moves the selection, telling the old object first and the new one afterwards. Null clears the
// selection. Selecting what is already selected sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // A handler of OnDeselect or OnSelect that tries to change the selection again ends up here;
    // its request is logged and dropped, which prevents recursion.
    if (m_Selecting) {
        Log::Error(Format("Attempting to select {} while already selecting an object.",
                          selected ? selected->name : std::string("nothing")),
                   this);
        return;
    }
    if (selected == m_CurrentSelected.TryGet()) {
        return;
    }
    if (!pointer) {
        if (!m_DummyData) {
            m_DummyData = MakeRef<BaseEventData>(this);
        }
        // The data object is reused, so a used flag from an earlier event has to be cleared.
        m_DummyData->Reset();
        pointer = m_DummyData.Get();
    }
    // Holds a reference while handlers run, so that the data outlives whatever they do.
    Ref<BaseEventData> keep(pointer);
    m_Selecting = true;
    ExecuteEvents::Execute(m_CurrentSelected.TryGet(), *pointer, &IDeselectHandler::OnDeselect);
    // Assigned between the two events: during OnDeselect the current selection is still the old
    // object, during OnSelect it is already the new one.
    m_CurrentSelected = selected;
    ExecuteEvents::Execute(selected, *pointer, &ISelectHandler::OnSelect);
    m_Selecting = false;
}

namespace {

// Orders hits so that the one in front comes first. Criteria are tried in turn: camera depth, sort
// order and render order of the raycasters, then sorting layer, sorting order, graphic depth,
// distance and index. Higher values win except for the last two, where the nearer and the earlier
// hit win.
bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    BaseRaycaster* left = lhs.module.TryGet();
    BaseRaycaster* right = rhs.module.TryGet();
    if (left != right && left && right) {
        Camera* leftCamera = left->eventCamera();
        Camera* rightCamera = right->eventCamera();
        if (leftCamera && rightCamera && leftCamera->depth != rightCamera->depth) {
            return leftCamera->depth > rightCamera->depth;
        }
        if (left->sortOrderPriority() != right->sortOrderPriority()) {
            return left->sortOrderPriority() > right->sortOrderPriority();
        }
        if (left->renderOrderPriority() != right->renderOrderPriority()) {
            return left->renderOrderPriority() > right->renderOrderPriority();
        }
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
        // Layer IDs merely identify a layer; the value looked up from the ID gives its rank.
        return SortingLayer::GetLayerValueFromID(lhs.sortingLayer) >
               SortingLayer::GetLayerValueFromID(rhs.sortingLayer);
    }
    if (lhs.sortingOrder != rhs.sortingOrder) {
        return lhs.sortingOrder > rhs.sortingOrder;
    }
    // Depths count within one hierarchy of raycasters, so they are compared only when both hits
    // share a root raycaster.
    if (lhs.depth != rhs.depth && left && right &&
        left->rootRaycaster() == right->rootRaycaster()) {
        return lhs.depth > rhs.depth;
    }
    if (lhs.distance != rhs.distance) {
        return lhs.distance < rhs.distance;
    }
    return lhs.index < rhs.index;
}

} // namespace

// Replaces the contents of `results` with the hits of all active raycasters, frontmost first.
void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    const auto& all = Raycasters();
    // Indexing with the size read anew on each pass holds up when a raycaster registers during the
    // loop, where an iterator could be invalidated by the growing vector.
    for (size_t i = 0; i < all.size(); ++i) {
        BaseRaycaster* raycaster = all[i];
        if (!raycaster->isActiveAndEnabled()) {
            continue;
        }
        try {
            // An exception is logged and ends just this raycaster's turn. Hits it added before
            // throwing stay in the list.
            raycaster->Raycast(eventData, results);
        } catch (const std::exception& error) {
            Log::WriteException(error, raycaster);
        }
    }
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

std::vector<RaycastResult> EventSystem::RaycastAllResults(PointerEventData* eventData) {
    if (!eventData) {
        throw ArgumentNullError("eventData");
    }
    std::vector<RaycastResult> results;
    RaycastAll(*eventData, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

// One frame of the system. The selected object hears OnUpdateSelected before the modules run, so
// that it can use up the event and keep navigation from acting on the same input.
void EventSystem::Tick() {
    // Handlers may destroy this system, so a reference keeps it alive until the end of the call.
    Ref<EventSystem> keep(this);
    if (GameObject* selected = m_CurrentSelected.TryGet()) {
        if (!m_DummyData) {
            m_DummyData = MakeRef<BaseEventData>(this);
        }
        m_DummyData->Reset();
        ExecuteEvents::Execute(selected, *m_DummyData, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    if (gameObject()) {
        // This is a copy, refreshed after each component, because a module's update can add or
        // remove components.
        auto components = gameObject()->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            auto* module = dynamic_cast<BaseInputModule*>(components[i].Get());
            if (module && module->isActiveAndEnabled()) {
                module->UpdateModule();
            }
            components = gameObject()->Components();
        }
    }
    // Every active module was updated above, but just the first active one processes input. It is
    // looked up again since the updates may have enabled or disabled modules.
    if (BaseInputModule* module = currentInputModule()) {
        Ref<BaseInputModule> hold(module);
        module->Process();
    }
}

bool EventSystem::updateSelectedUsed() const {
    // Reads the flag that OnUpdateSelected left in the shared data. The next Reset wipes it, so
    // Process asks for it before sending anything.
    return m_CurrentSelected.TryGet() && m_DummyData && m_DummyData->used();
}

void EventSystem::Install() {
    // The stored id makes repeated calls register a single handler.
    static int handler = 0;
    if (handler == 0) {
        handler = Engine::AddStageHandler(FrameStage::InterfaceEvents, [] {
            // The current system is looked up each frame rather than captured, so the handler
            // follows changes of system and does nothing while there is none.
            if (EventSystem* system = current()) {
                try {
                    system->Tick();
                } catch (const std::exception& error) {
                    Log::WriteException(error, system);
                }
            }
        });
    }
}

// --- Input modules ---------------------------------------------------------------------------

EventSystem* BaseInputModule::eventSystem() const {
    return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

bool BaseInputModule::IsPointerOverGameObject(int) const {
    return false;
}

// Returns the dominant axis, or None inside the dead zone. Squares are compared to avoid a root:
// with a dead zone of 0.6, (0.5, 0.3) gives 0.34 < 0.36, hence None. Equal magnitudes go to the
// vertical axis, so (0.7, 0.7) is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (Vector2(x, y).sqrMagnitude() < deadZone * deadZone) {
        return MoveDirection::None;
    }
    if (std::fabs(x) > std::fabs(y)) {
        return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// Refills and returns the same object on each call, so a caller that needs the values later must
// copy them.
AxisEventData* BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    if (!m_AxisEventData) {
        m_AxisEventData = MakeRef<AxisEventData>(eventSystem());
    }
    m_AxisEventData->Reset();
    m_AxisEventData->moveVector = Vector2(x, y);
    m_AxisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return m_AxisEventData.Get();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& result : results) {
        // The list is sorted, so the first result whose object still exists is the frontmost. If
        // none is left, the caller gets an empty result.
        if (result.gameObject.TryGet()) {
            return result;
        }
    }
    return RaycastResult();
}

namespace {

// Finds the nearest shared ancestor by checking each ancestor of `a`, starting with `a` itself,
// against the whole chain of `b`. If one object contains the other, the container is the answer;
// separate hierarchies give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) {
        return nullptr;
    }
    for (Transform* x = a->transform(); x; x = x->parent()) {
        for (Transform* y = b->transform(); y; y = y->parent()) {
            if (x == y) {
                return x->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* ParentObject(GameObject* object) {
    Transform* parent = object && object->transform() ? object->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

} // namespace

// Moves the pointer's hover from the old object to the new one, ancestors included, and keeps
// `hovered` in step. Moving from Panel/A to Panel/B sends an exit to A and an enter to B, while
// Panel, shared by both, hears nothing.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* entered = data.pointerEnter();
    if (!newEnter || !entered) {
        // Everything hovered hears the exit, in the order it entered.
        auto hovered = data.hovered;
        // Works on a copy because handlers can change `data.hovered` while the events go out. This
        // branch also runs when the entered object no longer exists, so its surviving ancestors
        // still hear their exit.
        for (size_t i = 0; i < hovered.size(); ++i) {
            ExecuteEvents::Execute(hovered[i].TryGet(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnter) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (entered == newEnter && newEnter) {
        return;
    }
    GameObject* common = CommonRoot(entered, newEnter);
    if (entered) {
        // Stops below the shared ancestor, so objects that remain under the pointer do not hear an
        // exit followed by an enter.
        for (GameObject* at = entered; at && at != common; at = ParentObject(at)) {
            ExecuteEvents::Execute(at, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered,
                          [at](const Handle<GameObject>& h) { return h.TryGet() == at; });
        }
    }
    data.SetPointerEnter(newEnter);
    // The climb starts at the new object, so a child hears the enter before its parents and is
    // stored ahead of them.
    for (GameObject* at = newEnter; at && at != common; at = ParentObject(at)) {
        ExecuteEvents::Execute(at, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(at);
    }
}

void BaseInputModule::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    EventSystem* system = eventSystem();
    if (!system) {
        return;
    }
    // Clears the selection unless the object that would handle selection for `current` is the
    // selected one. It never selects anything new; that is left to the handlers of the press.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectable != system->currentSelectedGameObject()) {
        system->SetSelectedGameObject(nullptr, &data);
    }
}

PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    for (const Ref<PointerEventData>& data : m_Pointers) {
        if (data->pointerId == pointerId) {
            return data.Get();
        }
    }
    return nullptr;
}

// Finds or creates the pointer's state and moves it to the new position. The delta is taken before
// the position is overwritten: from (100, 50) to (110, 50) it is (10, 0). A new pointer starts
// with a zero delta, so appearing does not count as moving.
PointerEventData& StandaloneInputModule::DataFor(int pointerId, Vector2 position) {
    if (PointerEventData* found = GetPointerData(pointerId)) {
        found->delta = position - found->position;
        found->position = position;
        return *found;
    }
    Ref<PointerEventData> made = MakeRef<PointerEventData>(eventSystem());
    made->pointerId = pointerId;
    made->position = position;
    m_Pointers.push_back(made);
    return *made;
}

// During a press the answer is what lay under the pointer when it went down, and it holds through
// the frame of the release. A finger that goes down beside a button and slides onto it therefore
// keeps giving false. Without such a record the current hover decides.
bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    // The mouse presses as a touch of its own while it acts as one, and without a mouse the
    // finger that moves it is where the mouse is.
    int pressId = pointerId;
    if (pointerId == -1 && !Input::mousePresent()) {
        if (Input::mouseFinger() >= 0) {
            pointerId = pressId = Input::mouseFinger();
        }
    } else if (pointerId == -1 && Input::mouseActsAsTouch()) {
        pressId = Input::mouseTouchId();
    }
    const int frame = Time::frameCount();
    for (const PointerPress& press : m_Presses) {
        if (press.pointerId == pressId &&
            (press.releasedFrame == -1 || press.releasedFrame == frame)) {
            return press.overInterface;
        }
    }
    // Uses `pointerId`, not `pressId`: a mouse acting as a touch presses under the touch's id but
    // hovers under -1.
    PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter() != nullptr;
}

// Dropping the pointer's older record first keeps one record per id. A releasedFrame of -1 marks a
// press still held.
void StandaloneInputModule::ClaimPress(int pointerId, bool overInterface) {
    std::erase_if(m_Presses,
                  [pointerId](const PointerPress& press) { return press.pointerId == pointerId; });
    m_Presses.push_back({pointerId, overInterface, -1});
}

void StandaloneInputModule::EndPress(int pointerId) {
    for (PointerPress& press : m_Presses) {
        if (press.pointerId == pointerId && press.releasedFrame == -1) {
            // The record is stamped rather than removed, so queries later in this frame still see
            // the press. Process removes it in a later frame.
            press.releasedFrame = Time::frameCount();
        }
    }
}

// Handles one pointer for one frame: update its state, cast rays, press or release, then hover,
// drag and scroll. The raycast has to come first, as every later step relies on its result.
void StandaloneInputModule::ProcessPointer(int pointerId, Vector2 position, bool pressed,
                                           bool released, Vector2 scroll, bool present) {
    EventSystem* system = eventSystem();
    if (!system) {
        return;
    }
    // Handlers can cause the pointer list to be cleared, so a reference keeps this entry alive for
    // the whole call.
    Ref<PointerEventData> data(&DataFor(pointerId, position));
    if (pressed) {
        // The jump from the pointer's last known place to where it went down is not a movement and
        // must not feed a drag.
        data->delta = Vector2::zero;
    }
    data->Reset();
    data->scrollDelta = scroll;
    data->button = PointerEventData::InputButton::Left;
    system->RaycastAll(*data, m_RaycastResults);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResults);
    m_RaycastResults.clear();
    if (pressed) {
        // Recorded before any press event goes out, so handlers that ask IsPointerOverGameObject
        // already get this press's answer.
        ClaimPress(pointerId, data->pointerCurrentRaycastObject() != nullptr);
    }
    if (released) {
        EndPress(pointerId);
    }
    ProcessPress(*data, pressed, released);
    if (!released && present) {
        // While something is pressed or dragged the hover is frozen, so sliding off a held button
        // sends it no exit until the release.
        if (!data->pointerPress() && !data->pointerDrag()) {
            HandlePointerExitAndEnter(*data, data->pointerCurrentRaycastObject());
        }
        ProcessDrag(*data);
    }
    if (data->IsScrolling()) {
        GameObject* target =
            ExecuteEvents::GetEventHandler<IScrollHandler>(data->pointerCurrentRaycastObject());
        ExecuteEvents::ExecuteHierarchy(target, *data, &IScrollHandler::OnScroll);
    }
    if (released || !present) {
        // A release ends the hover as well. A pointer that is still there enters again in the next
        // frame through the hover step above.
        HandlePointerExitAndEnter(*data, nullptr);
    }
}

// Begins a press, ends one, or does both when the two fall in the same frame.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycastObject();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before OnPointerDown, so an object that selects itself in that handler is not
        // deselected right afterwards.
        DeselectIfSelectionChanged(current, data);
        if (data.pointerEnter() != current) {
            HandlePointerExitAndEnter(data, current);
        }
        GameObject* pressedObject =
            ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
        GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // An object that handles clicks but not presses still counts as pressed, which lets
        // repeated clicks on it be counted.
        if (!pressedObject) {
            pressedObject = click;
        }
        float now = Time::unscaledTime();
        // Compares with the previous press, so it has to run before SetPointerPress and the new
        // clickTime replace those values. With a doubleClickTime of 0.3, a second press on the
        // same object after 0.2 seconds makes the count 2; after 0.4 it starts again at 1.
        if (pressedObject && pressedObject == data.lastPress() &&
            now - data.clickTime < doubleClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.SetPointerPress(pressedObject);
        data.SetRawPointerPress(current);
        data.SetPointerClick(click);
        data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        // Sent at the press, before any movement, so the handler can still turn off
        // useDragThreshold, which each press sets back to true.
        if (GameObject* drag = data.pointerDrag()) {
            ExecuteEvents::Execute(drag, data,
                                   &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        Release(data);
    }
}

// Ends a press in a fixed order: up, click, drop, end of drag. The fields are cleared in between,
// so OnEndDrag finds no pressed object but still sees `dragging` set and the dragged object in
// place.
void StandaloneInputModule::Release(PointerEventData& data) {
    GameObject* current = data.pointerCurrentRaycastObject();
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the press and the release to lead to the same click handler, and must not have
    // been ruled out by a drag.
    if (data.pointerClick() && data.pointerClick() == click && data.eligibleForClick) {
        ExecuteEvents::Execute(click, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.pointerDrag() && data.dragging) {
        // The object under the pointer hears the drop before the dragged one hears OnEndDrag, so
        // it can still read what is being dragged.
        ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetPointerClick(nullptr);
    if (data.pointerDrag() && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.SetPointerDrag(nullptr);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (!drag || !data.IsPointerMoving()) {
        return;
    }
    EventSystem* system = eventSystem();
    // Without an event system the threshold falls back to 10 pixels.
    float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 10.0f;
    if (!data.dragging) {
        Vector2 moved = data.pressPosition - data.position;
        // Measures from the press position, not from the last frame, so slow movement adds up.
        // With a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the drag, while
        // (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || moved.sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
            // Set after OnBeginDrag, so that handler still sees `dragging` as false.
            data.dragging = true;
        }
    }
    // The drag object is read again because OnBeginDrag may have cleared it. When the dragged
    // object is also the pressed one, it keeps its press and can still be clicked on release.
    if (data.dragging && data.pointerDrag()) {
        // A press that became a drag is no longer a click.
        if (data.pointerPress() != data.pointerDrag()) {
            ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.SetPointerPress(nullptr);
            data.SetRawPointerPress(nullptr);
        }
        ExecuteEvents::Execute(data.pointerDrag(), data, &IDragHandler::OnDrag);
    }
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
    Vector2 move(Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis));
    // A fresh press counts in full, even before a smoothed axis has grown.
    if (Input::GetButtonDown(horizontalAxis) && move.x != 0.0f) {
        // Keeps just the sign: a value of 0.05 on the frame of the press becomes 1 and so clears
        // the dead zone at once.
        move.x = move.x < 0.0f ? -1.0f : 1.0f;
    }
    if (Input::GetButtonDown(verticalAxis) && move.y != 0.0f) {
        move.y = move.y < 0.0f ? -1.0f : 1.0f;
    }
    return move;
}

// Sends OnMove when a direction is newly pressed or a held one is due to repeat. Returns true when
// a handler used the event, so a move that was sent but not used still gives false.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (!system) {
        return false;
    }
    float now = Time::unscaledTime();
    Vector2 movement = GetRawMoveVector();
    // Stored before any early return, so letting go is recorded as zero and the next press counts
    // as a new one.
    Vector2 before = std::exchange(m_LastRawMove, movement);
    if (Mathf::Approximately(movement.x, 0.0f) && Mathf::Approximately(movement.y, 0.0f)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees from the last move that was sent.
    bool similar = Vector2::Dot(movement, m_LastMoveVector) > 0.0f;
    // A key pressed again always moves; one held moves again after the delay, then at the rate.
    auto pressed = [](float was, float is) { return is != 0.0f && was * is <= 0.0f; };
    // An axis counts as newly pressed when it leaves zero or flips its sign: 0 to 1 and -1 to 1
    // do, 1 to 1 does not.
    bool allow = pressed(before.x, movement.x) || pressed(before.y, movement.y);
    if (!allow) {
        // The longer delay applies after the first move in a direction; later repeats follow the
        // rate, so 10 actions per second wait 0.1 seconds. The lower bound of 0.001 prevents a
        // division by zero.
        float wait = similar && m_ConsecutiveMoveCount == 1
                         ? repeatDelay
                         : 1.0f / std::max(inputActionsPerSecond, 0.001f);
        allow = now > m_PrevActionTime + wait;
    }
    if (!allow) {
        return false;
    }
    AxisEventData* data = GetAxisEventData(movement.x, movement.y, 0.6f);
    Ref<AxisEventData> keep(data);
    // A slight push can pass the test for a new press and still end here: (0.3, 0) gives 0.09 <
    // 0.36. No move is sent and the repeat count starts over.
    if (data->moveDir == MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    ExecuteEvents::Execute(system->currentSelectedGameObject(), *data, &IMoveHandler::OnMove);
    // A new direction restarts the count, which the increment below brings to 1, so repeatDelay
    // applies to its next repeat.
    if (!similar) {
        m_ConsecutiveMoveCount = 0;
    }
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = now;
    m_LastMoveVector = movement;
    return data->used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) {
        return false;
    }
    if (!m_BaseEventData) {
        m_BaseEventData = MakeRef<BaseEventData>(system);
    }
    Ref<BaseEventData> data = m_BaseEventData;
    data->Reset();
    if (Input::GetButtonDown(submitButton)) {
        ExecuteEvents::Execute(selected, *data, &ISubmitHandler::OnSubmit);
    }
    if (Input::GetButtonDown(cancelButton)) {
        // The selection is read again because OnSubmit may have changed it. Both events share one
        // data object, so the result is true if either was used.
        ExecuteEvents::Execute(system->currentSelectedGameObject(), *data,
                               &ICancelHandler::OnCancel);
    }
    return data->used();
}

// Processes a frame of input, navigation first and then the pointers. Each stage of navigation
// runs only if the one before did not use its event, so a text field that used OnUpdateSelected
// gets neither a move nor a submit.
void StandaloneInputModule::Process() {
    if (EventSystem* system = eventSystem(); system && system->sendNavigationEvents) {
        bool used = system->updateSelectedUsed();
        if (!used) {
            used = SendMoveEventToSelectedObject();
        }
        if (!used) {
            SendSubmitEventToSelectedObject();
        }
    }
    const int frame = Time::frameCount();
    // Released presses survive exactly the frame of their release; held ones stay.
    std::erase_if(m_Presses, [frame](const PointerPress& press) {
        return press.releasedFrame != -1 && press.releasedFrame != frame;
    });
    m_SeenPointers.clear();
    int touches = Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        Touch touch = Input::GetTouch(i);
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Marked as seen even in the frame it ends, so that the clean-up below does not treat the
        // touch as lost while ProcessPointer handles its release.
        m_SeenPointers.push_back(touch.fingerId);
        ProcessPointer(touch.fingerId, touch.position, pressed, released);
    }
    Vector2 scroll = Input::mouseScrollDelta();
    if (Input::mousePresent()) {
        Vector3 mouse = Input::mousePosition();
        Vector2 at(mouse.x, mouse.y);
        // A mouse that does not act as a touch is a pointer of its own under the id -1, with the
        // left button as its press.
        if (!Input::mouseActsAsTouch()) {
            ProcessPointer(-1, at, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                           scroll);
            m_SeenPointers.push_back(-1);
        } else if (touches == 0 || scroll.sqrMagnitude() > 0.0f) {
            // Hovering and the wheel; presses come through the mouse's touch.
            ProcessPointer(-1, at, false, false, scroll);
            m_SeenPointers.push_back(-1);
        }
    }
    // Pointers that went away without a release let go of what they held.
    for (size_t i = 0; i < m_Pointers.size();) {
        Ref<PointerEventData> data = m_Pointers[i];
        if (std::find(m_SeenPointers.begin(), m_SeenPointers.end(), data->pointerId) ==
            m_SeenPointers.end()) {
            EndPress(data->pointerId);
            // The mouse's entry stays in the list when it is not seen, keeping its position and
            // click history; just its press record is ended.
            if (data->pointerId != -1) {
                Release(*data);
                HandlePointerExitAndEnter(*data, nullptr);
                m_Pointers.erase(m_Pointers.begin() + static_cast<ptrdiff_t>(i));
                // After the erase the next entry has moved to index i, so the increment is
                // skipped.
                continue;
            }
        }
        ++i;
    }
}

// Lets every pointer release what it holds and leave what it hovers before the lists are emptied,
// since afterwards nothing would know which objects are owed those events.
void StandaloneInputModule::OnDisable() {
    for (const Ref<PointerEventData>& data : m_Pointers) {
        Release(*data);
        HandlePointerExitAndEnter(*data, nullptr);
    }
    m_Pointers.clear();
    m_Presses.clear();
}

} // namespace Vantor
