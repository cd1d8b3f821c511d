#pragma once

#include <optional>
#include <string>

#include "content/resources/LoadOperation.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/Callback.h"

namespace Vantor {

/// The kit's raw-texture graphic: it loads a texture by resource id through the resource layer,
/// at once (it does not wait for its start), and draws nothing while it has none.
class UIRawImage : public RawImage {
public:
    static void Describe(TypeBuilder<UIRawImage>& type);
    ~UIRawImage() override;

    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
    std::string SFXOnClick;

    static Material* linearMaterial();
    Material* material() const override;

    /// Loads the texture at `res_id` (lower-cased). Every call loads, even for the id shown.
    /// The callback receives the raw image and stays stored.
    void SetResID(const std::optional<std::string>& res_id, bool is_atlas, bool is_async,
                  bool resetSize, Callback<void(Object*)> callback);

    const std::string& resID() const noexcept { return m_resID; }
    LoadAssetOperation* loadOperation() const noexcept { return m_loadOperation.Get(); }

protected:
    void OnDestroy() override;
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void Release();
    void OnLoaded(Object* asset);

    std::string m_resID;
    Ref<LoadAssetOperation> m_loadOperation;
    std::string m_atlasResID;
    bool m_isAsyncLoad = false;
    bool m_resetSize = false;
    Callback<void(Object*)> m_callback;
};

} // namespace Vantor
