#include "UITest.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "ui/ListScroller.h"
#include "ui/LoopListItemWithAnim.h"
#include "ui/LoopListView2.h"

namespace Vantor {

/// Stands for the curve-driven clip player: records when its clip starts and is sent to its end.
class CustomAnimController final : public Behaviour {
public:
    static void Describe(TypeBuilder<CustomAnimController>& type) {
        type.Base<Behaviour>()
            .Method("Play", &CustomAnimController::Play, Script)
            .Defaults(Callback<void()>(), 0.0f, false, false)
            .Method("MoveToEnd", &CustomAnimController::MoveToEnd, Script);
    }
    static inline std::vector<std::string> calls;

    void Play(Callback<void()>, float delay, bool wrap, bool hold) {
        EXPECT_EQ(delay, 0.0f);
        EXPECT_FALSE(wrap || hold);
        calls.push_back(Format("play {} at {}", Item(), Time::frameCount()));
    }
    void MoveToEnd() { calls.push_back(Format("end {}", Item())); }

private:
    int Item() const { return gameObject()->GetComponent<LoopListViewItem2>()->mItemIndex; }
};

namespace {

using testing::Contains;
using testing::ElementsAre;

using AnimType = LoopListViewItem2WithAnim::ItemAnimType;

struct AppearRow {
    const char* name;
    AnimType type;
    int customFrames;
    /// The frame after creation in which items 0, 1 and 2 show; 0: shown at once.
    std::vector<int> shownAt;
    bool plays;
};

class ListItemAnimTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Registry::Instance().Register<CustomAnimController>();
        Registry::Instance().Finish();
        CustomAnimController::calls.clear();
    }

    /// A list of 30-unit items in a 200-unit viewport whose template appears as the row says.
    void Build(AnimType type, int customFrames) {
        Ref<GameObject> root = Element("Canvas");
        root->AddComponent<Canvas>();
        Ref<GameObject> object = Element("List", root->transform());
        RectOf(object.Get())->SetSizeDelta({200, 200});
        auto* scroller = object->AddComponent<ListScroller>();
        Ref<GameObject> content = Element("Content", object->transform());
        scroller->SetContent(RectOf(content.Get()));
        Ref<GameObject> cell = Element("Cell", root->transform());
        RectOf(cell.Get())->SetSizeDelta({180, 30});
        auto* item = cell->AddComponent<LoopListViewItem2WithAnim>();
        item->animType = type;
        item->customInvertalFrame = customFrames;
        cell->AddComponent<CustomAnimController>();
        cell->SetActive(false);
        list = object->AddComponent<LoopListView2>();
        ItemPrefabConfData conf;
        conf.mItemPrefab = cell;
        list->mItemPrefabDataList = {conf};
        startFrame = Time::frameCount();
        list->InitListView(
            50,
            [](LoopListView2* owner, int index) -> LoopListViewItem2* {
                return index < 0 ? nullptr : owner->NewListViewItem("Cell");
            },
            0, nullptr, 0.0f);
    }
    bool Visible(int index) {
        LoopListViewItem2* item = list->GetShownItemByItemIndex(index);
        return item && (!item->Canvasgroup() || item->Canvasgroup()->alpha() == 1.0f);
    }

    /// Clips started so far; items that the list puts away send theirs to the end as well.
    static size_t Plays(std::string_view of = "play") {
        return static_cast<size_t>(
            std::count_if(CustomAnimController::calls.begin(), CustomAnimController::calls.end(),
                          [of](const std::string& call) { return call.starts_with(of); }));
    }

    LoopListView2* list = nullptr;
    int startFrame = 0;
};

TEST_F(ListItemAnimTest, ItemsAppearOneAfterAnotherByIndexAndStartTheirClips) {
    const AppearRow rows[] = {
        {"one by one", AnimType::OneByOne, 0, {1, 2, 3}, true},
        {"all at once", AnimType::All, 0, {1, 1, 1}, true},
        {"three frames apart", AnimType::OneByOne, 3, {1, 4, 7}, true},
        {"none", AnimType::None, 0, {0, 0, 0}, false},
        {"custom", AnimType::Custom, 0, {0, 0, 0}, false},
    };
    for (const AppearRow& row : rows) {
        SCOPED_TRACE(row.name);
        CustomAnimController::calls.clear();
        Build(row.type, row.customFrames);
        std::vector<int> shownAt(3, -1);
        for (int frame = 0; frame <= 8; ++frame) {
            if (frame > 0) {
                Frame();
            }
            for (int index = 0; index < 3; ++index) {
                if (shownAt[index] < 0 && Visible(index)) {
                    shownAt[static_cast<size_t>(index)] = frame;
                }
            }
        }
        EXPECT_EQ(shownAt, row.shownAt);
        if (row.plays) {
            for (int index = 0; index < 3; ++index) {
                EXPECT_THAT(CustomAnimController::calls,
                            Contains(Format("play {} at {}", index,
                                            startFrame + row.shownAt[static_cast<size_t>(index)])));
            }
        } else {
            EXPECT_EQ(Plays(), 0u);
        }
        Object::Destroy(list->gameObject()->transform()->parent()->gameObject());
        Frame();
    }
}

TEST_F(ListItemAnimTest, ShownItemsComeBackAtOnceAndADeactivatedClipJumpsToItsEnd) {
    Build(AnimType::OneByOne, 0);
    Frame();
    auto* item = static_cast<LoopListViewItem2WithAnim*>(list->GetShownItemByItemIndex(0));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->mAnimEnd);
    item->Activate(false);
    EXPECT_THAT(CustomAnimController::calls, Contains("end 0"));
    // A done item shows at once when used again; only a reset arms it again.
    item->Activate(true);
    EXPECT_TRUE(Visible(0));
    item->Reset();
    item->Activate(true);
    item->BornAction(true); // Shown before: no clip.
    size_t plays = Plays("play 0 ");
    Frame();
    EXPECT_TRUE(Visible(0));
    EXPECT_EQ(Plays("play 0 "), plays);
}

} // namespace
} // namespace Vantor
