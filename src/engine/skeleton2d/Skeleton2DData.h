#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

/// The pictures that skeletons draw with: pages, each a texture drawn with a material, holding
/// named regions. Page 0's material is the atlas's primary one.
class Skeleton2DAtlas final : public Object {
public:
    static void Describe(TypeBuilder<Skeleton2DAtlas>& type);

    struct Page {
        Ref<Texture2D> texture;
        Ref<Material> material;
    };
    struct Region {
        std::string name;
        int page = 0;
        /// Texture coordinates of the region's corners: x min, y min, x max, y max.
        Vector4 uv;
    };

    /// Reads the atlas document; `resolve` finds the textures and materials it names by path.
    /// Raises `FormatError` naming what is wrong.
    static Ref<Skeleton2DAtlas>
    FromJson(std::string_view text, std::string_view fileName,
             const std::function<Ref<Object>(std::string_view)>& resolve);

    const std::vector<Page>& pages() const noexcept { return m_Pages; }
    int pageCount() const noexcept { return static_cast<int>(m_Pages.size()); }
    const Region* FindRegion(std::string_view name) const;
    /// Page 0's material; null for an atlas without pages.
    Material* primaryMaterial() const;

    /// For code that builds atlases itself: a page and its regions in pixels from the bottom left.
    int AddPage(Texture2D* texture, Material* material);
    void AddRegion(std::string name, int page, Rect pixels);

private:
    std::vector<Page> m_Pages;
    std::vector<Region> m_Regions;
};

/// A skeleton as designed: bones in parent-first order, slots in draw order with the attachments
/// each can show, animations keyed on bones and slots, and the mix durations between animations.
class Skeleton2DData final : public Object {
public:
    static void Describe(TypeBuilder<Skeleton2DData>& type);

    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    /// One vertex of a mesh attachment: its texture coordinates in the region and the bones that
    /// move it, each with the vertex's position in that bone's space.
    struct Influence {
        int bone = 0;
        float x = 0, y = 0, weight = 1;
    };
    struct Attachment {
        std::string name;
        bool isMesh = false;
        /// The atlas page and the region's corners in it, copied from the atlas when read.
        int page = 0;
        Vector4 uv;
        // A region attachment: a rectangle placed in its slot's bone space.
        float x = 0, y = 0, rotation = 0, width = 1, height = 1;
        // A mesh attachment: per vertex, its texture coordinates and its influences.
        std::vector<Vector2> uvs;
        std::vector<int> influenceStart; ///< Per vertex, plus one end.
        std::vector<Influence> influences;
        std::vector<int> triangles;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Color color = Color::white;
        int attachment = -1; ///< The setup attachment, an index into `attachments`, or -1.
        std::vector<Attachment> attachments;
        int FindAttachment(std::string_view name) const;
    };
    /// A key of a bone or slot channel: a time and up to four values.
    struct Key {
        float time = 0;
        float value[4] = {0, 0, 0, 0};
        int attachment = -1; ///< For attachment keys: the index in the slot, or -1 for none.
    };
    enum class Channel { Rotate, Translate, Scale, Color, Attachment };
    struct Timeline {
        Channel channel = Channel::Rotate;
        int target = 0; ///< A bone or a slot.
        std::vector<Key> keys;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    /// Reads the skeleton document; `resolve` finds its atlas by path. Raises `FormatError` naming
    /// what is wrong.
    static Ref<Skeleton2DData>
    FromJson(std::string_view text, std::string_view fileName,
             const std::function<Ref<Object>(std::string_view)>& resolve);

    Skeleton2DAtlas* atlas() const { return m_Atlas.Get(); }
    const std::vector<Bone>& bones() const noexcept { return m_Bones; }
    const std::vector<Slot>& slots() const noexcept { return m_Slots; }
    const std::vector<Animation>& animations() const noexcept { return m_Animations; }
    const Animation* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    std::vector<std::string> GetAnimationNames() const;

    /// The seconds over which `to` takes over from `from`: the pair's own, else `defaultMix`.
    float GetMix(std::string_view from, std::string_view to) const;
    /// Raises `KeyError` for an animation that the skeleton does not have.
    void SetMix(const std::string& from, const std::string& to, float duration);
    float defaultMix = 0;

private:
    struct Mix {
        std::string from, to;
        float duration = 0;
    };
    Ref<Skeleton2DAtlas> m_Atlas;
    std::vector<Bone> m_Bones;
    std::vector<Slot> m_Slots;
    std::vector<Animation> m_Animations;
    std::vector<Mix> m_Mixes;
};

} // namespace Vantor
