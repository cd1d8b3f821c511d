#pragma once

#include <optional>
#include <string>

#include "content/resources/LoadOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "ui/FXRectMask.h"

namespace Vantor {

/// Loads an effect template by name when enabled, puts a copy under `parent` and switches on the
/// effect clipping of `fxRectMask`. The load is made once; the copy lives as long as the loader.
class UIEffectLoader : public Component {
public:
    static void Describe(TypeBuilder<UIEffectLoader>& type);
    ~UIEffectLoader() override;

    static constexpr std::string_view uiEffPath = "assets/arts/effects/prefabs/";

    std::optional<std::string> EffPrefabName;
    Handle<Transform> parent;
    Handle<FXRectMask> fxRectMask;
    Handle<GameObject> effObj;
    Ref<LoadAssetOperation> op;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLoaded(Object* asset);
};

/// Puts a sorting group or a nested canvas just above the canvas it sits in.
class UIRendererSorting : public Component {
public:
    static void Describe(TypeBuilder<UIRendererSorting>& type);

    int offsetSorting = 1;

    static void SetUIRendererSorting(Transform* transform, int offset);

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Vantor
