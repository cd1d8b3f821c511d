/*
 * Tests which level an LODGroup draws and how GlobalLodObjects plugs separately loaded renderers
 * into a level and takes them out again. The fixture sets up a main camera on black, a tower with
 * an empty group and a counter on the camera for the update messages. Small unlit cubes side by
 * side stand for the levels, so one pixel column per cube tells whether it was drawn. The tests
 * change the distance or switch the part on and off, then check the pixels, the group's levels and
 * the counter.
 */
#include <algorithm>

#include "ProfilesFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LODGroup.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/profiles/GlobalLodObjects.h"

namespace Vantor {

/// Counts the level-of-detail updates that reach the main camera.
class LodUpdateCounter final : public Behaviour {
public:
    // Registers the handler under its name. The sender does not know this test class, so without
    // the entry it could not reach the method and the count would stay 0.
    static void Describe(TypeBuilder<LodUpdateCounter>& type) {
        type.Base<Behaviour>().Method("OnLODGroupUpdated", &LodUpdateCounter::OnLODGroupUpdated,
                                      Script);
    }
    void OnLODGroupUpdated(LODGroup* group) {
        ++updates;
        last = group;
    }
    int updates = 0;
    LODGroup* last = nullptr;
};

namespace {

class Lod : public ProfilesTest {
protected:
    void SetUp() override {
        ProfilesTest::SetUp();
        // Registration has to be complete before AddComponent<LodUpdateCounter>() below creates
        // one.
        Registry::Instance().Register<LodUpdateCounter>();
        Registry::Instance().Finish();
        m_Camera = GameObject::Create("Main Camera");
        // The tag marks this camera as the main one, which is where the level updates are sent and
        // hence where the counter sits.
        m_Camera->SetTag("MainCamera");
        auto* camera = m_Camera->AddComponent<Camera>();
        // A black background makes an undrawn column read as 0, which Lit() relies on.
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        m_Counter = m_Camera->AddComponent<LodUpdateCounter>();
        m_Tower = GameObject::Create("Tower");
        m_Tower->transform()->SetPosition({0.0f, 0.0f, 5.0f});
        m_Group = m_Tower->AddComponent<LODGroup>();
    }

    /// An unlit cube of `color` at x on the tower's distance.
    Renderer* Cube(float x, Color color) {
        auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition({x, 0.0f, 5.0f});
        // At a width of 0.6 and a spacing of 1, neighbouring cubes leave a gap of 0.4, so none of
        // them covers another's column.
        cube->transform()->SetLocalScale(Vector3::one * 0.6f);
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        auto* renderer = cube->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material.Get());
        m_Keep.push_back(cube);
        m_Materials.push_back(material);
        return renderer;
    }

    // x = -1, 0 and 1 at depth 5 fall on these columns of the 320 x 240 screen.
    static constexpr int kLeft = 118, kMiddle = 160, kRight = 202, kRow = 120;
    // Takes the brightest channel, so a pure red, green or blue cube counts as lit as well as a
    // white one.
    bool Lit(int column) {
        Color c = Pixel(column, kRow);
        return std::max({c.r, c.g, c.b}) > 0.2f;
    }

    Ref<GameObject> m_Camera;
    Ref<GameObject> m_Tower;
    // A plain pointer; the group lives as long as m_Tower holds its object.
    LODGroup* m_Group = nullptr;
    LodUpdateCounter* m_Counter = nullptr;
    std::vector<Ref<GameObject>> m_Keep;
    std::vector<Ref<Material>> m_Materials;
};

TEST_F(Lod, EachCameraDrawsTheLevelItsScreenHeightPicks) {
    VANTOR_NEED_DRAWING();
    Renderer* near = Cube(-1.0f, Color::red);
    Renderer* middle = Cube(0.0f, Color::green);
    Renderer* far = Cube(1.0f, Color::blue);
    // At 5 units with a 60 degree view, a unit group stands about 0.17 of the screen high.
    m_Group->SetLODs({LOD(0.5f, {near}), LOD(0.1f, {middle}), LOD(0.01f, {far})});
    // A height of 0.17 is below 0.5 and above 0.1, so level 1 is picked and just the green cube in
    // the middle shows.
    Frame();
    EXPECT_FALSE(Lit(kLeft));
    EXPECT_TRUE(Lit(kMiddle));
    EXPECT_FALSE(Lit(kRight));

    // The tower is now 65 units away, where a unit group covers 1 / (2 * 65 * tan 30) of the
    // height, about 0.013. That lies between 0.01 and 0.1, so level 2 is picked.
    m_Camera->transform()->SetPosition({0.0f, 0.0f, -60.0f});
    Frame();
    SavePicture("lod-far");
    EXPECT_EQ(m_Group->LevelFor(*m_Camera->GetComponent<Camera>()), 2);
}

TEST_F(Lod, GlobalObjectsPlugIntoALevelAndLeaveIt) {
    VANTOR_NEED_DRAWING();
    Renderer* a = Cube(-1.0f, Color::red);
    Renderer* b = Cube(0.0f, Color::green);
    Renderer* c = Cube(1.0f, Color::blue);
    Renderer* second = Cube(-1.0f, Color::white);
    // It shares x = -1 with the red cube, so it is raised by 1. Its lower edge is then at 0.7,
    // clear of the middle row, and the left column shows the red cube alone.
    second->gameObject()->transform()->SetPosition({-1.0f, 1.0f, 5.0f});
    m_Group->SetLODs({LOD(0.5f, {}), LOD(0.1f, {a, b}), LOD(0.01f, {second})});

    // The detailed renderer lives in the separately loaded part.
    auto part = GameObject::Create("detail part");
    c->transform()->SetParent(part->transform());
    // Kept off until the path and the list are filled in, because the component looks up its group
    // when it is enabled.
    part->SetActive(false);
    auto* global = part->AddComponent<GlobalLodObjects>();
    global->m_ExportedLodGroupPath = "Tower";
    // Index 1 is the level to fill and c is the renderer it gets. The check below finds c alone
    // there, so the list replaces a and b instead of adding to them.
    global->m_ExportedLodObjectsList = {{1, {c}}};
    part->SetActive(true);
    Frame();
    SavePicture("lod-restored");
    std::vector<LOD> levels = m_Group->GetLODs();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].renderers, (std::vector<Handle<Renderer>>{c}));
    EXPECT_TRUE(Lit(kRight)) << "the plugged-in renderer draws";
    EXPECT_TRUE(Lit(kLeft)) << "a renderer that no level holds any more always draws";
    EXPECT_EQ(m_Counter->updates, 1);
    EXPECT_EQ(m_Counter->last, m_Group);

    part->SetActive(false);
    Frame();
    levels = m_Group->GetLODs();
    // On leaving, level 1 does not get a and b back. It takes over the renderer of the coarser
    // level 2, so the tower still has something to draw at this distance.
    EXPECT_EQ(levels[1].renderers, (std::vector<Handle<Renderer>>{second}));
    EXPECT_FALSE(Lit(kRight)) << "the part's renderer left with it";
    // One update for plugging in and one for leaving; the frames in between add none.
    EXPECT_EQ(m_Counter->updates, 2);
}

TEST_F(Lod, AMissingGroupIsReported) {
    auto part = GameObject::Create("detail part");
    part->SetActive(false);
    auto* global = part->AddComponent<GlobalLodObjects>();
    global->m_ExportedLodGroupPath = "Nowhere/Tower";
    // The lookup runs within this call, so the error is there without a frame. No group was
    // changed, so the camera must not hear of an update either.
    part->SetActive(true);
    EXPECT_THAT(m_Errors,
                testing::Contains(testing::HasSubstr("RestoreLodGroup failed ! Can't find "
                                                     "Nowhere/Tower")));
    EXPECT_EQ(m_Counter->updates, 0);
}

} // namespace
} // namespace Vantor
