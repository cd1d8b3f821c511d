#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/remote/RemoteTexture2DManager.h"
#include "content/resources/LoadOperation.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/Callback.h"

namespace Vantor {

class Texture2D;

/// The kit's image: the engine image with a gray mode (gray materials, and the vertex colour's
/// red channel as the shaders' flag), colour-space-correct default materials, mirroring (the
/// sprite once and its mirror image beside it), alpha fades passed on to the graphics below it,
/// and sprites loaded by resource id (a single sprite, or a sprite of a folder's atlas when the
/// id has "/atlas/" in it) or by address with a local file copy. Loads wait until the image
/// has started; a load that ends after the image was destroyed is dropped.
class UIImage : public Image {
public:
    static void Describe(TypeBuilder<UIImage>& type);
    ~UIImage() override;

    enum class MirrorType { Horizontal = 0, Vertical = 1, Quarter = 2 };
    enum class LoadStatus { None = 0, Wait_Altas = 1, Wait_Image = 2, Wait_ExtendImage = 3 };

    /// Sound event names kept for scripts and controls; the image plays none of them.
    std::string SFXOnClickDown = "UI_Click_Normal_006";
    std::string SFXOnClickUp;
    std::string SFXOnClick;

    bool Gray() const noexcept { return m_Gray; }
    void SetGray(bool gray);
    bool LinkageGraphic() const noexcept { return m_LinkageGraphic; }
    void SetLinkageGraphicFlag(bool value) { m_LinkageGraphic = value; }
    bool UseMirror() const noexcept { return m_useMirror; }
    void SetUseMirror(bool value);
    MirrorType mirrorType() const noexcept { return m_mirrorType; }
    void SetMirrorType(MirrorType type);

    static Material* defaultImageMaterial();
    static Material* defaultImageETCMaterial();
    static Material* linearMaterial();

    Material* material() const override;

    /// Red 0 when gray, 1 otherwise; green, blue and alpha kept.
    void SetGrayStatus();
    /// With `LinkageGraphic` on, takes every graphic below the image (itself included).
    void CollectLinkageGraphic();
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void UpdateSpriteEditorOnly() {}
    /// Loads a sprite by resource id. A missing id calls back with nothing; the current id
    /// (in any case) does nothing. The callback receives the image.
    void SetResID(const std::optional<std::string>& res_id, bool is_atlas, bool is_async,
                  bool resetSize, Callback<void(Object*)> callback);
    /// Shows a picture from an address, kept in a local file.
    void SetRemoteResID(const std::string& remote_url, const std::string& local_path,
                        bool resetSize, Callback<void(Object*)> callback);
    /// Lets go of everything loaded and removes the sprite.
    void Clear();
    void SetNativeSize() override;
    void SetAlpha(float alpha);
    /// Releases the loads; with `ReycSprite`, the sprite too.
    void UnloadResource(bool ReycSprite);

    const std::string& resID() const noexcept { return m_resID; }
    LoadStatus loadStatus() const noexcept { return m_loadStatus; }
    LoadAssetOperation* loadOperation() const noexcept { return m_loadOperation.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void IssueAssetLoad();
    void IssueRemoteLoad();
    void OnAssetLoaded(Object* asset);
    void OnRemoteTexture(Texture2D* texture);
    void ShowTexture(Texture2D* texture);
    void ResLoaded();

    void GenerateMirroredSimple(VertexHelper& helper, bool preserveAspect);
    void GenerateMirroredSliced(VertexHelper& helper);
    void GenerateMirroredTiled(VertexHelper& helper);
    Vector4 MirroredBorders(Vector4 border, const Rect& adjusted) const;
    bool MirrorsX() const { return m_mirrorType != MirrorType::Vertical; }
    bool MirrorsY() const { return m_mirrorType != MirrorType::Horizontal; }

    bool m_Gray = false;
    std::string m_resID;
    bool m_LinkageGraphic = false;
    bool m_useMirror = false;
    MirrorType m_mirrorType = MirrorType::Horizontal;
    std::vector<Handle<Graphic>> m_ChildGraphic;
    Ref<LoadAssetOperation> m_loadOperation;
    std::string m_assetPath;
    std::string m_spriteName; ///< The atlas sprite that the load waits for; empty for a sprite.
    bool m_isAsyncLoad = false;
    bool m_resetSize = false;
    float m_alpha = 1.0f;
    std::string m_remoteUrl;
    std::string m_localPath;
    bool m_isStart = false;
    bool m_completionWaits = false; ///< A local picture shown before the start.
    uint32_t m_unloads = 0;         ///< Unloads so far, to see one made inside a request.
    LoadStatus m_loadStatus = LoadStatus::None;
    Ref<RemoteTexture2DManager::Request> m_remoteRequest;
    Callback<void(Object*)> m_callback;
    Ref<Texture2D> m_localTexture;
    Ref<Sprite> m_ownSprite; ///< The sprite made over a loaded texture.
};

void Describe(TypeBuilder<UIImage::MirrorType>& type);
void Describe(TypeBuilder<UIImage::LoadStatus>& type);

} // namespace Vantor
