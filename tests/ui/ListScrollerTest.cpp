/*
 * Destroys a scroll view, its object or its content from inside the scroll view's own position
 * callback, and checks that the scrolling stops there. Each combination of input route and victim
 * gets a newly built view, a listener that strikes and counts its calls, and then thirty idle
 * frames in which a leftover movement would show up as a second call. The scrollbar lives outside
 * the list's object, so it survives and its state can be compared with what it was at the strike.
 */
#include "UITest.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/script/LuaState.h"
#include "ui/ListScroller.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A list's scroll view, 200 x 100 in the middle of the screen, over a content 500 high with an
/// auto-hiding scrollbar beside it, driven by injected touches and the wheel.
class ListScrollerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The source is a member of the fixture and is passed by address, so TearDown takes it
        // away again before the fixture goes.
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        canvas = OverlayCanvas();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
    }

    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        UITest::TearDown();
    }

    // Runs once per combination. The content hangs from the top edge and is 500 high in a view of
    // 100, which leaves 400 units to scroll. The two frames at the end run before the test adds
    // its listener, so reports caused by the first layout are not counted.
    void Build() {
        holder = Element("List", canvas->transform());
        RectOf(holder.Get())->SetSizeDelta({200, 100});
        // The raycaster needs a graphic to hit, and the image makes the whole area of the list
        // one.
        holder->AddComponent<Image>()->SetColor(Color::white);
        scroller = holder->AddComponent<ListScroller>();
        content = Element("Content", holder->transform());
        RectTransform* rect = RectOf(content.Get());
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({0, 500});
        scroller->SetContent(rect);
        bar = Element("Bar", canvas->transform());
        RectOf(bar.Get())->SetSizeDelta({20, 100});
        RectOf(bar.Get())->SetAnchoredPosition({120, 0});
        auto* scrollbar = bar->AddComponent<Scrollbar>();
        scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
        scroller->SetVerticalScrollbar(scrollbar);
        scroller->SetVerticalScrollbarVisibility(ListScroller::ScrollbarVisibility::AutoHide);
        Frame();
        Frame();
    }

    // Runs a frame per event, so a press, its moves and its release reach the event system one
    // after another.
    void Touch(InputEventType type, Vector2 at) {
        m_Input.Push(InputEvent::Touch(type, 1, at));
        Frame();
    }

    Canvas* canvas = nullptr;
    QueuedInputSource m_Input;
    Ref<GameObject> holder;
    Ref<GameObject> content;
    Ref<GameObject> bar;
    ListScroller* scroller = nullptr;
};

// A listener of the position may destroy the scroll view, its object or its content, however
// the content moved: the report ends there, nothing moves or reports afterwards, and its
// scrollbar is left as it was.
TEST_F(ListScrollerTest, AListenerThatDestroysItsScrollerOrItsContentEndsTheReport) {
    enum class Via { Drag, Glide, Wheel, Script, Scrollbar };
    enum class Victim { Scroller, Object, Content };
    for (Via via : {Via::Drag, Via::Glide, Via::Wheel, Via::Script, Via::Scrollbar}) {
        for (Victim victim : {Victim::Scroller, Victim::Object, Victim::Content}) {
            SCOPED_TRACE(testing::Message() << int(via) << " " << int(victim));
            Build();
            int struck = 0;
            bool barShown = false;
            float barValue = 0.0f;
            ListScroller* target = scroller;
            bool released = false;
            scroller->onValueChanged.Add([&, target](Vector2) {
                if (via == Via::Glide && !released) {
                    return; // Only the glide after the release strikes.
                }
                // Counted before the strike, so a report that came after the destruction would
                // raise the count to 2 and fail the test.
                ++struck;
                switch (victim) {
                case Victim::Scroller:
                    Object::DestroyImmediate(target);
                    break;
                case Victim::Object:
                    Object::DestroyImmediate(holder.Get());
                    break;
                case Victim::Content:
                    Object::DestroyImmediate(content.Get());
                    break;
                }
                // Read after the strike, within the same call: a change made by the rest of this
                // report or by a later frame then differs from these values.
                barShown = bar->activeSelf();
                barValue = bar->GetComponent<Scrollbar>()->value();
            });
            switch (via) {
            case Via::Drag:
            case Via::Glide: {
                // The finger goes up in six steps of 12 units, 72 in all. For a drag the victim
                // falls during the moves, and the remaining touches arrive with it already gone.
                Vector2 at(160, 120);
                Touch(InputEventType::TouchDown, at);
                for (int i = 1; i <= 6; ++i) {
                    Touch(InputEventType::TouchMove, at + Vector2(0, 12.0f * i));
                }
                // Set before the release because Touch runs a frame itself, and the glide may
                // already report in it.
                released = true;
                Touch(InputEventType::TouchUp, at + Vector2(0, 72));
                break;
            }
            case Via::Wheel:
                // The pointer has to be over the list first, since the wheel goes to what lies
                // under it.
                m_Input.Push(InputEvent::MouseMove({160, 120}));
                m_Input.Push(InputEvent::Wheel({0, -30}));
                Frame();
                break;
            case Via::Script:
            case Via::Scrollbar: {
                LuaState lua;
                lua.Create();
                lua.SetGlobal("list", target);
                lua.SetGlobal("bar", bar->GetComponent<Scrollbar>());
                lua.Run(via == Via::Script ? "list.verticalNormalizedPosition = 0.5"
                                           : "bar.value = 0.25",
                        "list");
                lua.Close();
                break;
            }
            }
            for (int i = 0; i < 30; ++i) {
                Frame();
            }
            EXPECT_EQ(struck, 1);
            EXPECT_EQ(bar->activeSelf(), barShown) << "the scrollbar is left as it was";
            EXPECT_FLOAT_EQ(bar->GetComponent<Scrollbar>()->value(), barValue);
            // What is left depends on the victim: destroying the holder takes the content, its
            // child, along, while destroying the scroller component leaves all three objects.
            // Hence the check before each one.
            for (Ref<GameObject>* part : {&holder, &content, &bar}) {
                if ((*part)->IsAlive()) {
                    Object::DestroyImmediate(part->Get());
                }
            }
            Frame();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
