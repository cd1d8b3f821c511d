/*
 * Checks the capturing flag and its begin and end listeners, from C++ and from Lua, and then the
 * cutting of one submesh out of a mesh. The flag and the listener lists are static, so they
 * outlast a test, and the first test has to put them back before it returns.
 */
#include "shell/helpers/CaptureCameraEvent.h"

#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/gfx/Mesh.h"
#include "shell/helpers/MeshExtension.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;

class CaptureCameraEventTest : public HelpersTest {};

TEST_F(CaptureCameraEventTest, ListenersHearTheCaptureAndItsRectangle) {
    EXPECT_FALSE(CaptureCameraEvent::isCapturing());
    CaptureCameraEvent::End(); // Without a Begin: still clears.
    EXPECT_FALSE(CaptureCameraEvent::isCapturing());
    CaptureCameraEvent::Begin(Rect{0, 0, 4, 4}); // No listeners: only the flag.
    EXPECT_TRUE(CaptureCameraEvent::isCapturing());
    CaptureCameraEvent::End();

    // The flag changes before the listeners run: began already sees true and ended already sees
    // false. The second Begin comes after began was removed, so it adds no third entry, but it
    // does leave the flag set.
    EXPECT_EQ(Lua(R"(
        seen = {}
        local function began(rect)
            seen[#seen + 1] = string.format('%g %g %g %g %s', rect.x, rect.y, rect.width,
                                            rect.height, tostring(CaptureCameraEvent.isCapturing))
        end
        local function ended() seen[#seen + 1] = tostring(CaptureCameraEvent.isCapturing) end
        CaptureCameraEvent.onBegin:Add(began)
        CaptureCameraEvent.onEnd:Add(ended)
        CaptureCameraEvent.Begin(Rect(1, 2, 30, 40))
        CaptureCameraEvent.End()
        CaptureCameraEvent.onBegin:Remove(began)
        CaptureCameraEvent.Begin(Rect(0, 0, 1, 1))
        return table.concat(seen, '|')
    )"),
              "1 2 30 40 true|false");
    // The Lua function ended is still registered here. Clearing the list first keeps the End
    // below, which resets the flag, from calling into the script again.
    CaptureCameraEvent::onEnd.Clear();
    CaptureCameraEvent::End();
}

TEST_F(CaptureCameraEventTest, ASubmeshKeepsOnlyTheVerticesThatItUses) {
    Ref<Mesh> mesh = MakeRef<Mesh>();
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    // The x of a vertex equals its index, so a value in the result tells which source vertex it
    // came from.
    for (int i = 0; i < 100; ++i) {
        positions.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        uvs.emplace_back(static_cast<float>(i), 1.0f);
    }
    mesh->SetVertices(positions);
    mesh->SetUV(0, uvs);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
    mesh->SetTriangles(std::vector<int>{70, 12, 40, 40, 12, 70}, 1);

    Ref<Mesh> part = MeshExtension::GetSubmesh(mesh.Get(), 1);
    ASSERT_TRUE(part);
    EXPECT_THAT(part->vertices(),
                ElementsAre(Vector3(70, 0, 0), Vector3(12, 0, 0), Vector3(40, 0, 0)));
    // New indices follow the order of first use: 70 becomes 0, 12 becomes 1 and 40 becomes 2, so
    // 70, 12, 40, 40, 12, 70 turns into 0, 1, 2, 2, 1, 0.
    EXPECT_THAT(part->triangles(), ElementsAre(0, 1, 2, 2, 1, 0));
    EXPECT_THAT(part->GetUV(0), ElementsAre(Vector2(70, 1), Vector2(12, 1), Vector2(40, 1)));
    EXPECT_TRUE(part->normals().empty()); // The source had none.
    EXPECT_TRUE(part->GetUV(1).empty());

    // With two submeshes the valid indices are 0 and 1. The first index past the end and a
    // negative one both give null instead of throwing.
    EXPECT_FALSE(MeshExtension::GetSubmesh(mesh.Get(), 2));
    EXPECT_FALSE(MeshExtension::GetSubmesh(mesh.Get(), -1));
    state.SetGlobal("mesh", mesh.Get());
    EXPECT_EQ(Lua("return MeshExtension.GetSubmesh(mesh, 0).vertexCount"), "3");
}

} // namespace
} // namespace Vantor::HelpersTests
