/*
 * Lays out a pie chart from percentages, with one child object per slice and, if wanted, a pointer
 * at the middle of each. ShowPie hides all the children, then walks the values with a running sum
 * that sets each slice's turn and the angle it passes to PlacePointer. Children are found again by
 * name, so later calls reuse the objects made by earlier ones.
 */
#include "ui/UIPie.h"

#include <cmath>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ui/UIImage.h"

namespace Vantor {

void UIPie::Describe(TypeBuilder<UIPie>& type) {
    using Self = UIPie;
    type.Base<Behaviour>()
        .Field("images", &Self::images, Stored | Script)
        .Field("isShowLine", &Self::isShowLine, Stored | Script)
        .Field("circleRadius", &Self::circleRadius, Stored | Script)
        .Field("leftPointer", &Self::leftPointer, Stored | Script)
        .Field("rightPointer", &Self::rightPointer, Stored | Script)
        .Field("m_showPieCallBack", &Self::m_showPieCallBack, Script | Assignable)
        .Field("m_pointerGoList", &Self::m_pointerGoList, Script)
        .Method("ShowPie", &Self::ShowPie, Script)
        .Defaults(ShowPieCallBack());
}

namespace {

/// The child of that name, or a new copy of the template with it.
GameObject* ChildOrCopy(Transform* parent, const std::string& name, GameObject* model) {
    // The name is the key for reuse. The template is needed only when no child has that name yet.
    if (Transform* found = parent->Find(name)) {
        return found->gameObject();
    }
    if (!IsAlive(model)) {
        throw InvalidOperationError(Format("UIPie: no template to make \"{}\" from", name));
    }
    Ref<Object> made = Instantiate(model);
    auto* object = static_cast<GameObject*>(made.Get());
    object->name = name;
    return object;
}

} // namespace

void UIPie::ShowPie(const std::vector<float>& pieDatas, ShowPieCallBack callBack) {
    // This return and the next come before anything is hidden, so an empty or too long list leaves
    // the last pie on show and does not call the callback.
    if (pieDatas.empty()) {
        return;
    }
    if (pieDatas.size() > images.size()) {
        Log::Error("pie count is more than pie image count", this);
        return;
    }
    Ref<UIPie> keep(this);
    Transform* self = transform();
    // Restarting the counters makes the pointer names begin at 0 again, which is how existing
    // pointers are found.
    m_leftPointerIndex = m_rightPointerIndex = 0;
    m_pointerGoList.clear();
    // Slices and pointers left from a longer earlier list stay hidden, as only those used below
    // are shown again.
    for (int i = 0; i < self->childCount(); ++i) {
        self->GetChild(i)->gameObject()->SetActive(false);
    }
    float s = 0.0f;
    // For 25, 50 and 25 the sum s before each slice is 0, 0.25 and 0.75, so the slices turn by 0,
    // -90 and -270 degrees and their pointers stand at -45, -180 and -315.
    for (size_t i = 0; i < pieDatas.size(); ++i) {
        float f = pieDatas[i] / 100.0f;
        UIImage* model = images[i].TryGet();
        GameObject* slice =
            ChildOrCopy(self, Format("PieImage_{}", i), model ? model->gameObject() : nullptr);
        Transform* at = slice->transform();
        at->SetParent(self, false);
        at->SetLocalPosition(Vector3::zero);
        at->SetLocalScale(Vector3::one);
        at->SetAsLastSibling();
        if (auto* image = slice->GetComponent<UIImage>()) {
            image->SetFillAmount(f);
        }
        at->SetLocalEulerAngles({0.0f, 0.0f, -360.0f * s});
        slice->SetActive(true);
        if (isShowLine) {
            PlacePointer(-360.0f * s - 180.0f * f);
        }
        s += f;
    }
    if (callBack) {
        std::vector<GameObject*> pointers;
        // Handles that no longer lead to a live object are dropped, so the callback gets no null
        // pointers.
        for (const Handle<GameObject>& pointer : m_pointerGoList) {
            if (GameObject* live = pointer.TryGet()) {
                pointers.push_back(live);
            }
        }
        callBack(pointers);
    }
}

void UIPie::PlacePointer(float theta) {
    // Angles run from 0 down to -360, so the right half is the first and the last quarter: -45 and
    // -315 are right, -180 is left.
    bool right = theta >= -90.0f || theta <= -270.0f;
    std::string name = right ? Format("PiePointer_Right{}", m_rightPointerIndex++)
                             : Format("PiePointer_Left{}", m_leftPointerIndex++);
    Transform* self = transform();
    GameObject* pointer =
        ChildOrCopy(self, name, right ? rightPointer.TryGet() : leftPointer.TryGet());
    Transform* at = pointer->transform();
    float radians = theta * std::numbers::pi_v<float> / 180.0f;
    at->SetParent(self, false);
    at->SetLocalPosition(Vector3(std::cos(radians), std::sin(radians), 0.0f) *
                         static_cast<float>(circleRadius));
    at->SetLocalScale(Vector3::one);
    at->SetAsFirstSibling();
    at->SetLocalEulerAngles({0.0f, 0.0f, theta});
    pointer->SetActive(true);
    // The label's turn adds to its pointer's: on the right the two sum to 0, on the left to -180,
    // whatever theta is.
    if (at->childCount() > 0) {
        // The label reads upright on either side.
        at->GetChild(0)->SetLocalEulerAngles({0.0f, 0.0f, right ? -theta : -180.0f - theta});
    }
    m_pointerGoList.emplace_back(pointer);
}

} // namespace Vantor
