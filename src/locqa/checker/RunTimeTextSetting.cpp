/*
 * Turns mouse drags into marks and paints them into a copy of a screenshot. SetData supplies the
 * picture and the file path, Update turns a finished drag into a DrawData entry, and StartDraw
 * runs the Draw routine, which repaints every mark onto a fresh copy. ReBack shortens the list and
 * goes through the same redraw. m_tex is only read, so the list of marks alone decides what the
 * next copy shows. Save needs a copy that Draw has already made.
 */
#include "locqa/checker/RunTimeTextSetting.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/os/File.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "locqa/checker/RunTimeTextExceptionTool.h"
#include "shell/helpers/CommonUtil.h"
#include "ui/UIRawImage.h"

namespace Vantor::QKToolKit {

namespace {

// Exact comparison is enough here, because the idle state is set from literal zeros and is never
// computed.
bool IsZero(Vector2 point) {
    return point.x == 0.0f && point.y == 0.0f;
}

} // namespace

void DrawData::Describe(TypeBuilder<DrawData>& type) {
    type.Field("shape", &DrawData::shape, Stored | Script)
        .Field("color", &DrawData::color, Stored | Script)
        .Field("initPos", &DrawData::initPos, Stored | Script)
        .Field("aimPos", &DrawData::aimPos, Stored | Script)
        .Field("m_rect", &DrawData::m_rect, Stored | Script);
}

void RunTimeTextSetting::Describe(TypeBuilder<RunTimeTextSetting>& type) {
    using S = RunTimeTextSetting;
    type.Base<Behaviour>()
        .Field("m_path", &S::m_path, Script)
        .Field("m_img", &S::m_img, Script)
        .Field("m_enable", &S::m_enable, Script)
        .Field("m_tex", &S::m_tex, Script | ReadOnly)
        .Field("m_newTex", &S::m_newTex, Script | ReadOnly)
        .Field("m_drawDatas", &S::m_drawDatas, Script | ReadOnly)
        .Field("m_drawColor", &S::m_drawColor, Stored | Script)
        .Field("m_drawShape", &S::m_drawShape, Stored | Script)
        .Method("SetData", &S::SetData, Script)
        .Method("Enable", &S::Enable, Script)
        .Method("ReBack", &S::ReBack, Script)
        .Method("Save", &S::Save, Script);
}

void RunTimeTextSetting::SetData(UIRawImage* rawImg, const std::string& path) {
    m_path = path;
    m_img = rawImg;
    if (rawImg == nullptr) {
        return;
    }
    // A new picture replaces the old one and its marks; keeping the first would save it over
    // the second file.
    if (auto* texture = dynamic_cast<Texture2D*>(rawImg->texture()); texture != m_tex.Get()) {
        if (texture != nullptr) {
            m_tex = texture;
            m_drawDatas.clear();
            m_curPos = Vector2(0, 0);
        }
    }
    // Anchors at the parent's two opposite corners with zero offsets stretch the image over the
    // whole parent, whatever its size.
    if (auto* rect = dynamic_cast<RectTransform*>(rawImg->gameObject()->transform())) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void RunTimeTextSetting::ReBack() {
    if (m_drawDatas.empty()) {
        return;
    }
    // Marks are painted into pixels and cannot be lifted off again, so taking one back means
    // repainting the rest from the clean picture. With the last mark gone, Draw still runs and
    // shows an unmarked copy.
    m_drawDatas.pop_back();
    StartDraw();
}

bool RunTimeTextSetting::Save() {
    if (m_drawDatas.empty() || !File::Exists(m_path) || !m_newTex) {
        return false;
    }
    CommonUtil::LocalSaveTexture2D(m_newTex.Get(), m_path);
    return true;
}

void RunTimeTextSetting::Update() {
    if (!m_enable) {
        return;
    }
    Vector3 mouse = Input::mousePosition();
    Vector2 position(mouse.x, mouse.y);
    if (Input::GetMouseButton(0)) {
        // A press exactly at the zero point starts no drag: the zero point means none.
        if (IsZero(m_curPos)) {
            m_curPos = position;
        }
        return;
    }
    if (!IsZero(m_curPos)) {
        float dx = position.x - m_curPos.x;
        float dy = position.y - m_curPos.y;
        // The squared length is compared, so a drag must be longer than 10 units to count. A move
        // of 6 by 8 gives 36 + 64 = 100 and is dropped as a click; 6 by 9 gives 117 and becomes a
        // mark.
        if (dx * dx + dy * dy > 100.0f) {
            DrawData mark;
            mark.shape = m_drawShape;
            mark.color = m_drawColor;
            mark.initPos = m_curPos;
            mark.aimPos = position;
            m_drawDatas.push_back(mark);
            StartDraw();
        }
    }
    // Cleared after a short drag as well, or the next press would keep the old starting point.
    m_curPos = Vector2(0, 0);
}

void RunTimeTextSetting::StartDraw() {
    // At most one redraw may be pending: an earlier one still waiting for its frame is stopped
    // before its successor starts.
    StopRoutine(m_drawing);
    m_drawing = StartRoutine(Draw());
}

Routine RunTimeTextSetting::Draw() {
    // The previous copy may still be on screen until the new one replaces it a frame later: it
    // is let go, not destroyed, and goes with the last holder.
    m_newTex = nullptr;
    if (!m_tex) {
        co_return;
    }
    Ref<Texture2D> source = m_tex;
    auto copy = MakeRef<Texture2D>(source->width(), source->height(), source->format(),
                                   source->mipmapCount() > 1);
    copy->SetPixels(source->GetPixels());
    copy->Apply();
    for (DrawData& mark : m_drawDatas) {
        switch (mark.shape) {
        case 0:
            // Worked out once and kept in the list, since the loop holds the mark by reference.
            // Minimum and absolute difference make the drag's direction irrelevant: from (300,
            // 200) to (100, 350) gives x 100, y 200, width 200, height 150.
            if (mark.m_rect.width == 0.0f) {
                mark.m_rect = Rect(std::min(mark.initPos.x, mark.aimPos.x),
                                   std::min(mark.initPos.y, mark.aimPos.y),
                                   std::abs(mark.initPos.x - mark.aimPos.x),
                                   std::abs(mark.initPos.y - mark.aimPos.y));
            }
            RunTimeTextExceptionTool::DrawRect(copy.Get(), mark.m_rect, mark.color);
            break;
        case 1:
            RunTimeTextExceptionTool::DrawCircle(copy.Get(), mark.initPos, mark.aimPos, mark.color);
            break;
        case 2:
            RunTimeTextExceptionTool::DrawArrow(copy.Get(), mark.initPos, mark.aimPos, mark.color);
            break;
        default:
            break;
        }
    }
    // Set before the wait, so Save can already write the new marks while the screen still shows
    // the previous copy.
    m_newTex = copy;
    co_await NextFrame();
    // A frame has passed: the raw image may be gone, or m_newTex may have been let go or replaced,
    // and then this copy must not be shown.
    if (UIRawImage* image = m_img.TryGet(); image != nullptr && m_newTex == copy) {
        image->SetTexture(copy.Get());
    }
}

void RunTimeTextSetting::OnDestroy() {
    // The raw image may still show it; it goes when nothing holds it.
    m_newTex = nullptr;
}

} // namespace Vantor::QKToolKit
