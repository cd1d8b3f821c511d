/*
 * Builds a list whose item template carries a half-second width animation and records, frame by
 * frame, when the first three items become visible and when their clips start. The fixture makes
 * the canvas, scroller, template and list in one call, and small probes then look up a shown item
 * by index and read its alpha or its player. One test runs a table of appearance modes through
 * this, the other takes a single item through deactivation, reuse and reset.
 */
#include "UITest.h"

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/CustomAnimController.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "ui/ListScroller.h"
#include "ui/LoopListItemWithAnim.h"
#include "ui/LoopListView2.h"

namespace Vantor {

namespace {

using CustomAnim::AnimAsset;
using CustomAnim::AnimCurve;
using CustomAnim::AnimInfo;
using CustomAnim::AnimType;
using CustomAnim::CustomAnimController;
using testing::ElementsAre;

using ItemAnim = LoopListViewItem2WithAnim::ItemAnimType;

// One appearance mode with the frames expected of it. When the clips play, the same frames are
// expected for their starts.
struct AppearRow {
    const char* name;
    ItemAnim type;
    int customFrames;
    /// The frame after creation in which items 0, 1 and 2 show; 0: shown at once.
    std::vector<int> shownAt;
    bool plays;
};

class ListItemAnimTest : public UITest {
protected:
    // The animation types join the registry after the base setup and before Finish; keep new
    // registrations between the two.
    void SetUp() override {
        UITest::SetUp();
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
    }

    /// A list of 30-unit items in a 200-unit viewport whose template appears as the row says.
    void Build(ItemAnim type, int customFrames) {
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
        // The clip grows the item's width from nothing over half a second.
        auto* player = cell->AddComponent<CustomAnimController>();
        auto grow = MakeRef<AnimCurve>();
        grow->uid = "grow";
        grow->type = AnimType::ScaleX;
        grow->defaultActTime = 0.5f;
        grow->curve = AnimationCurve::Linear(0, 0, 1, 1);
        grow->SetMaxTime();
        player->asset = MakeRef<AnimAsset>();
        player->asset->curves = {grow};
        AnimInfo info;
        info.animUid = "grow";
        // The target is the template itself, yet the test reads the scale of the list's items, so
        // the reference has to lead to the copy's own object once the template is copied.
        info.obj = cell.Get();
        info.actionTime = 0.5f;
        player->animInfos = {info};
        // Put away before the list is made, so the template neither shows nor plays beside its
        // copies.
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
    // An item without a canvas group counts as visible, one with a group needs an alpha of exactly
    // 1, and an index that is not shown is not visible.
    bool Visible(int index) {
        LoopListViewItem2* item = list->GetShownItemByItemIndex(index);
        return item && (!item->Canvasgroup() || item->Canvasgroup()->alpha() == 1.0f);
    }

    CustomAnimController* Player(int index) {
        LoopListViewItem2* item = list->GetShownItemByItemIndex(index);
        return item ? item->gameObject()->GetComponent<CustomAnimController>() : nullptr;
    }

    /// Whether the item's clip is under way: playing, its width between nothing and full.
    bool Playing(int index) {
        CustomAnimController* player = Player(index);
        return player && player->isPlay();
    }

    LoopListView2* list = nullptr;
    int startFrame = 0;
};

// With no custom gap the items follow one frame apart, at 1, 2 and 3; a gap of 3 gives 1, 1 + 3 =
// 4 and 4 + 3 = 7.
TEST_F(ListItemAnimTest, ItemsAppearOneAfterAnotherByIndexAndStartTheirClips) {
    const AppearRow rows[] = {
        {"one by one", ItemAnim::OneByOne, 0, {1, 2, 3}, true},
        {"all at once", ItemAnim::All, 0, {1, 1, 1}, true},
        {"three frames apart", ItemAnim::OneByOne, 3, {1, 4, 7}, true},
        {"none", ItemAnim::None, 0, {0, 0, 0}, false},
        {"custom", ItemAnim::Custom, 0, {0, 0, 0}, false},
    };
    for (const AppearRow& row : rows) {
        SCOPED_TRACE(row.name);
        Build(row.type, row.customFrames);
        // -1 stands for "not seen yet"; the first sighting is kept and later frames leave it
        // alone.
        std::vector<int> shownAt(3, -1);
        std::vector<int> playedAt(3, -1);
        // Frame 0 is sampled before any frame has run, which is how the modes without a delay get
        // their 0. The last expected frame, 7, still falls inside the loop.
        for (int frame = 0; frame <= 8; ++frame) {
            if (frame > 0) {
                Frame();
            }
            for (int index = 0; index < 3; ++index) {
                auto at = static_cast<size_t>(index);
                if (shownAt[at] < 0 && Visible(index)) {
                    shownAt[at] = frame;
                }
                if (playedAt[at] < 0 && Playing(index)) {
                    playedAt[at] = frame;
                }
            }
        }
        EXPECT_EQ(shownAt, row.shownAt);
        EXPECT_EQ(playedAt, row.plays ? row.shownAt : std::vector<int>(3, -1))
            << "each clip starts in the frame its item shows";
        // Item 0 started in frame 1, so its clip is a few frames old here. The check needs those
        // frames to add up to less than the clip's half second.
        if (row.plays) {
            float width = Player(0)->gameObject()->transform()->localScale().x;
            EXPECT_GT(width, 0.0f);
            EXPECT_LT(width, 1.0f) << "the clip is under way";
        }
        // The list's parent is the canvas, so this takes the template along with the list. The
        // frame afterwards lets the destruction finish before the next row builds its own.
        Object::Destroy(list->gameObject()->transform()->parent()->gameObject());
        Frame();
    }
}

TEST_F(ListItemAnimTest, ShownItemsComeBackAtOnceAndADeactivatedClipJumpsToItsEnd) {
    Build(ItemAnim::OneByOne, 0);
    // One frame is enough for item 0 to show and start its clip, as the first row of the other
    // test has it, and leaves it in mid-clip.
    Frame();
    auto* item = static_cast<LoopListViewItem2WithAnim*>(list->GetShownItemByItemIndex(0));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->mAnimEnd);
    CustomAnimController* player = item->gameObject()->GetComponent<CustomAnimController>();
    ASSERT_TRUE(player->isPlay());
    item->Activate(false);
    EXPECT_FALSE(player->isPlay()) << "put away mid-clip, the clip jumps to its end";
    EXPECT_FLOAT_EQ(item->gameObject()->transform()->localScale().x, 1.0f);
    // A done item shows at once when used again; only a reset arms it again.
    item->Activate(true);
    EXPECT_TRUE(Visible(0));
    item->Reset();
    item->Activate(true);
    item->BornAction(true); // Shown before: no clip.
    Frame();
    EXPECT_TRUE(Visible(0));
    EXPECT_FALSE(player->isPlay());
}

} // namespace
} // namespace Vantor
