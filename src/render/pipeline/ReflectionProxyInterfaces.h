#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Material;
class Mesh;
class Texture2D;
class Transform;

/// Something that can be ordered by its distance to a point.
class IDistanceBased {
public:
    virtual ~IDistanceBased() = default;
    /// Computes and keeps the distance measure to `position`.
    virtual void CalcDistance(Vector3 position) = 0;
    /// The kept measure; smaller is nearer.
    virtual float GetDistance() = 0;
};

/// A low-poly mesh that a reflection draws with its own material.
class IReflectionCustomGeomtryProxyInterface {
public:
    virtual ~IReflectionCustomGeomtryProxyInterface() = default;
    virtual Mesh* GetMesh() = 0;
    virtual Material* GetMaterial() = 0;
    virtual Matrix4x4 GetLocalToWorldMatrix() = 0;
};

/// A quad that shows a rectangle of a baked reflection image, as the reflection renderer draws
/// it and as the baking workflow reads and writes it.
class IReflectionImageProxyInterface {
public:
    virtual ~IReflectionImageProxyInterface() = default;
    virtual Transform* GetTransform() = 0;
    virtual bool BakeUseSkybox() = 0;
    virtual int BakeResolution() = 0;
    virtual bool BakeUseBlur() = 0;
    virtual std::string BakeGetBakedTex2DPath() = 0;
    virtual void BakeSetBakedTex2DPath(std::string path) = 0;
    virtual int BakeGetBakeTex2DID() = 0;
    virtual void BakeSetBakeTex2DID(int id) = 0;
    virtual Vector4 BakeGetScaleOffset() = 0;
    virtual void BakeSetScaleOffset(Vector4 so) = 0;
    virtual int BakeGetTexW() = 0;
    virtual void BakeSetTexW(int w) = 0;
    virtual int BakeGetTexH() = 0;
    virtual void BakeSetTexH(int h) = 0;
    virtual Mesh* GetMesh() = 0;
    virtual Material* GetMaterial() = 0;
    virtual Matrix4x4 GetLocalToWorldMatrix() = 0;
    virtual Texture2D* GetMainTexture2D() = 0;
    virtual std::vector<Vector3> GetVertexList() = 0;
    virtual std::vector<Vector2> GetUVList() = 0;
    virtual std::vector<int> GetIndexList(int index) = 0;
};

/// One proxy in a reflection's lists: the component weakly, so that a proxy destroyed between
/// two updates is skipped rather than followed, and its two faces.
template <class Interface>
struct ReflectionProxyEntry {
    Handle<Behaviour> owner;
    Interface* proxy = nullptr;
    IDistanceBased* distance = nullptr;

    /// The proxy while its component lives; null after.
    Interface* Get() const noexcept { return owner ? proxy : nullptr; }
    float GetDistance() const { return owner && distance ? distance->GetDistance() : 0.0f; }
};

using CustomGeomtryProxyEntry = ReflectionProxyEntry<IReflectionCustomGeomtryProxyInterface>;
using ImageProxyEntry = ReflectionProxyEntry<IReflectionImageProxyInterface>;
/// A growable array that keeps its storage when cleared.
using CustomGeomtryProxyArray = std::vector<CustomGeomtryProxyEntry>;
using ImageProxyArray = std::vector<ImageProxyEntry>;
/// Render queue and its visible proxies, queues ascending.
using CustomGeomtryProxyGroups = std::vector<std::pair<int, CustomGeomtryProxyArray>>;
using ImageProxyGroups = std::vector<std::pair<int, ImageProxyArray>>;

} // namespace Vantor
