#include "shell/helpers/TransformUtil.h"

#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/GameObjectUtil.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;

class TransformUtilTest : public HelpersTest {
protected:
    /// A child of `parent` named `name`.
    Transform* Node(Transform* parent, const char* name) {
        Ref<GameObject> made = GameObject::Create(name);
        if (parent) {
            made->transform()->SetParent(parent, false);
        } else {
            m_Roots.push_back(made);
        }
        return made->transform();
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& found) {
        std::vector<std::string> names;
        for (Transform* t : found) {
            names.push_back(t->gameObject()->name + "@" + t->parent()->gameObject()->name);
        }
        return names;
    }

private:
    std::vector<Ref<GameObject>> m_Roots;
};

TEST_F(TransformUtilTest, SearchesTrimOnlyDepthFirst) {
    Transform* root = Node(nullptr, "Body");
    Transform* spine = Node(root, "Spine");
    Transform* head = Node(spine, "Head ");
    Transform* shallow = Node(root, "Head");

    EXPECT_EQ(TransformUtil::Search(root, "Body"), root);
    EXPECT_EQ(TransformUtil::Search(root, "Head"), head); // Depth first, trimmed.
    EXPECT_EQ(TransformUtil::Search(root, "Tail"), nullptr);
    EXPECT_THAT(TransformUtil::SearchChildWithName(root, "Head"), ElementsAre(shallow));

    // Breadth first: the match at depth 1 comes before the one at depth 3.
    Transform* deep = Node(Node(head, "Neck"), "Head");
    EXPECT_THAT(TransformUtil::SearchChildWithName(root, "Head"), ElementsAre(shallow, deep));
    EXPECT_THROW(TransformUtil::Search(nullptr, "Head"), ArgumentNullError);
}

TEST_F(TransformUtilTest, FindsDescendantsByExactName) {
    Transform* root = Node(nullptr, "Hand");
    Transform* arm = Node(root, "Arm");
    Node(Node(arm, "Elbow"), "Ring");
    Transform* direct = Node(root, "Ring");
    Node(direct, "Ring"); // Inside a match.

    Transform* target = nullptr;
    TransformUtils::FindChildByName(root, "Ring", target);
    EXPECT_EQ(target, direct); // The later, shallower match wins.
    Transform* untouched = root;
    TransformUtils::FindChildByName(root, "Hand", untouched); // The root is not tested.
    EXPECT_EQ(untouched, root);

    std::vector<Transform*> found;
    TransformUtils::FindChildsByName(root, "Ring", found);
    EXPECT_THAT(Names(found), ElementsAre("Ring@Elbow", "Ring@Hand"));

    std::vector<Transform*> switched{root};
    TransformUtils::SetChildsActiveByName(root, "Ring", false, switched);
    ASSERT_EQ(switched.size(), 2u);
    EXPECT_FALSE(switched[0]->gameObject()->activeSelf());
    EXPECT_FALSE(direct->gameObject()->activeSelf());
    EXPECT_TRUE(root->gameObject()->activeSelf());
    EXPECT_THROW(TransformUtils::FindChildsByName(nullptr, "Ring", found), ArgumentNullError);
}

TEST_F(TransformUtilTest, ScriptsExchangePlainNumbers) {
    Transform* parent = Node(nullptr, "parent");
    parent->SetPosition(Vector3(10, 0, 0));
    Transform* child = Node(parent, "child");
    state.SetGlobal("child", child);
    state.SetGlobal("go", child->gameObject());

    EXPECT_EQ(Lua(R"(
        TransformUtil.SetPosition(child, 1, 2, 3)
        local x, y, z = TransformUtil.GetPosition(child)
        local lx = TransformUtil.GetLocalPosition(child)
        TransformUtil.SetLocalScale(child, 2, 3, 4)
        local sx, sy, sz = GameObjectUtil.GetLocalScale(go)
        return string.format('%g %g %g %g %g %g %g', x, y, z, lx, sx, sy, sz)
    )"),
              "1 2 3 -9 2 3 4");

    // Each rotation setter gives the same orientation as its getters report.
    const char* turns[] = {"SetRotation", "SetEulerAngles", "SetLocalRotation",
                           "SetLocalEulerAngles"};
    for (const char* setter : turns) {
        EXPECT_EQ(Lua(std::string("TransformUtil.") + setter + R"((child, 10, 20, 30)
            local x, y, z = TransformUtil.GetEulerAngles(child)
            local a, b, c = TransformUtil.GetLocalRotation(child)
            return string.format('%.2f %.2f %.2f %.2f %.2f %.2f', x, y, z, a, b, c))"),
                  "10.00 20.00 30.00 10.00 20.00 30.00")
            << setter;
    }
    EXPECT_EQ(Lua(R"(
        TransformUtil.SetFoward(child, 1, 0, 0)
        local fx, fy, fz = TransformUtil.GetForward(child)
        TransformUtil.SetUp(child, 0, 0, 1)
        local ux, uy, uz = TransformUtil.GetUp(child)
        TransformUtil.SetRight(child, 0, 1, 0)
        local rx, ry, rz = TransformUtil.GetRight(child)
        local function r(v) return string.format('%.2f', math.floor(v * 100 + 0.5) / 100 + 0.0) end
        return table.concat({r(fx), r(fy), r(fz), '|', r(ux), r(uy), r(uz), '|', r(rx), r(ry),
                              r(rz)}, ' ')
    )"),
              "1.00 0.00 0.00 | 0.00 0.00 1.00 | 0.00 1.00 0.00");
}

TEST_F(TransformUtilTest, VectorAnglesAreUnsigned) {
    EXPECT_FLOAT_EQ(RectTransformUtil::GetVectorAngle(Vector2(0, 0), Vector2(1, 0)), 180.0f);
    EXPECT_FLOAT_EQ(RectTransformUtil::GetVectorAngle(Vector2(0, 1), Vector2(0, 0)), 90.0f);
    EXPECT_FLOAT_EQ(RectTransformUtil::GetVectorAngle(Vector2(0, -1), Vector2(0, 0)), 90.0f);
    EXPECT_EQ(Lua("return RectTransformUtil.GetVectorAngle(Vector2(2, 0), Vector2(1, 0))"), "0.0");
}

TEST_F(TransformUtilTest, NullAndDestroyedGiveZerosAndChangeNothing) {
    Ref<GameObject> gone = GameObject::Create("gone");
    gone->transform()->SetPosition(Vector3(5, 5, 5));
    Object::DestroyImmediate(gone.Get());
    state.SetGlobal("gone", gone.Get());
    state.SetGlobal("goneT", gone->transform());
    EXPECT_EQ(Lua(R"(
        local out = {}
        for _, name in ipairs({'GetPosition', 'GetRotation', 'GetEulerAngles', 'GetForward',
                               'GetRight', 'GetUp', 'GetLocalPosition', 'GetLocalRotation',
                               'GetLocalEulerAngles', 'GetLocalScale'}) do
            for _, value in ipairs({ {TransformUtil[name](nil)}, {GameObjectUtil[name](gone)} }) do
                out[#out + 1] = table.concat(value, ',')
            end
        end
        TransformUtil.SetPosition(goneT, 1, 1, 1)
        GameObjectUtil.SetPositionAndRotation(nil, 1, 1, 1, 0, 0, 0)
        return table.concat(out, ' ')
    )"),
              std::string("0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 "
                          "0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 "
                          "0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 "
                          "0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0 0.0,0.0,0.0"));
    EXPECT_EQ(gone->transform()->position(), Vector3(5, 5, 5));
}

} // namespace
} // namespace Vantor::HelpersTests
