/*
 * Loads 2D skeleton atlases and skeletons from JSON and holds the tables that posing code looks up
 * by index. Both loaders parse the text, pass each value through a small checking reader, and
 * throw a format error naming the file and place at the first fault, so a caller gets a complete
 * object or none. A skeleton resolves its atlas first, then reads bones, slots with their
 * attachments, animations and mixes, in that order, because each stage turns names into indices of
 * tables filled earlier. Those indices are plain positions, so reordering a table after loading
 * would break what refers to it.
 */
#include "engine/skeleton2d/Skeleton2DData.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
namespace {

/// Reads one document, naming the file and the place of each fault.
class Reader {
public:
    // Keeps a view, not a copy, of the file name, so the caller's string must outlive the reader.
    // Both loaders use it as a local, within the life of their own argument.
    explicit Reader(std::string_view fileName) : m_File(fileName) {}

    // Builds "file: place: fault", for instance "hero.json: bone 2: "name" is missing". Being
    // `[[noreturn]]`, it lets the callers use a pointer or index straight after their check
    // without an else branch.
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
        throw FormatError(Format("{}: {}: {}", m_File, where, what));
    }
    // A value that is not an object is reported as a missing key rather than dereferenced. The
    // result refers into the parsed document, so it is valid only while the root value lives.
    const JsonValue& Need(const JsonValue& object, std::string_view key,
                          std::string_view where) const {
        const JsonValue* value = object.IsObject() ? object.Find(key) : nullptr;
        if (value == nullptr) {
            Fail(where, Format("\"{}\" is missing", key));
        }
        return *value;
    }
    // Hands back the value it checked, so that a lookup and its type check can nest in one
    // expression. `Array` works the same way.
    const JsonValue& Object(const JsonValue& value, std::string_view where) const {
        if (!value.IsObject()) {
            Fail(where, Format("expected an object, got {}", value.KindName()));
        }
        return value;
    }
    const JsonValue& Array(const JsonValue& value, std::string_view where) const {
        if (!value.IsArray()) {
            Fail(where, Format("expected an array, got {}", value.KindName()));
        }
        return value;
    }
    std::string String(const JsonValue& object, std::string_view key,
                       std::string_view where) const {
        const JsonValue& value = Need(object, key, where);
        if (!value.IsString()) {
            Fail(where, Format("\"{}\" must be a string, not {}", key, value.KindName()));
        }
        return value.AsString();
    }
    // A missing key gives an empty string, which callers treat the same as a key written as "". A
    // key that is present with another type still fails. `object` must already be known to be an
    // object, since `Find` is called on it unchecked.
    std::string OptionalString(const JsonValue& object, std::string_view key,
                               std::string_view where) const {
        return object.Find(key) ? String(object, key, where) : std::string();
    }
    // Takes `where` before `key`, while the helpers that look a key up take `key` before `where`.
    // Both are string views, so swapped arguments compile and only garble the message.
    float Number(const JsonValue& value, std::string_view where, std::string_view key) const {
        if (!value.IsNumber()) {
            Fail(where, Format("\"{}\" must be a number, not {}", key, value.KindName()));
        }
        double number = value.AsDouble();
        if (!std::isfinite(number)) {
            Fail(where, Format("\"{}\" is not finite", key));
        }
        return static_cast<float>(number);
    }
    // The fallback covers a missing key only; a value that is present but not a number fails
    // instead of falling back. As with `OptionalString`, the caller checks beforehand that
    // `object` is an object.
    float Float(const JsonValue& object, std::string_view key, float fallback,
                std::string_view where) const {
        const JsonValue* value = object.Find(key);
        return value ? Number(*value, where, key) : fallback;
    }
    /// "[r, g, b, a]", each from 0 to 1.
    Color ReadColor(const JsonValue& value, std::string_view where) const {
        if (!value.IsArray() || value.Size() != 4) {
            Fail(where, "a colour is an array of four numbers");
        }
        float c[4];
        for (size_t i = 0; i < 4; ++i) {
            c[i] = Number(value[i], where, "color");
        }
        return {c[0], c[1], c[2], c[3]};
    }

private:
    std::string_view m_File;
};

// Calling an empty `std::function` would throw `std::bad_function_call`. Returning null instead
// makes the caller's `dynamic_cast` give null too, so a missing resolver, an unresolved path and
// an object of the wrong type all end in the same format error.
Ref<Object> Resolved(const std::function<Ref<Object>(std::string_view)>& resolve,
                     std::string_view path) {
    return resolve ? resolve(path) : nullptr;
}

} // namespace

void Skeleton2DAtlas::Describe(TypeBuilder<Skeleton2DAtlas>& type) {
    type.Base<Object>()
        .Method("primaryMaterial", &Skeleton2DAtlas::primaryMaterial, Script)
        .Property("pageCount", &Skeleton2DAtlas::pageCount, Script);
}

// Builds pages in file order and adds each page's regions right after it, because `AddRegion`
// needs the page's texture size. An atlas from here has at least one page, so its
// `primaryMaterial` is not null, and its region names are unique.
Ref<Skeleton2DAtlas>
Skeleton2DAtlas::FromJson(std::string_view text, std::string_view fileName,
                          const std::function<Ref<Object>(std::string_view)>& resolve) {
    Reader read(fileName);
    JsonValue root = JsonValue::Parse(text, fileName);
    read.Object(root, "the document");
    auto atlas = MakeRef<Skeleton2DAtlas>();
    const JsonValue& pages = read.Array(read.Need(root, "pages", "the document"), "pages");
    if (pages.Size() == 0) {
        read.Fail("pages", "an atlas needs at least one page");
    }
    for (size_t p = 0; p < pages.Size(); ++p) {
        std::string where = Format("page {}", p);
        const JsonValue& page = read.Object(pages[p], where);
        std::string texturePath = read.String(page, "texture", where);
        auto* texture = dynamic_cast<Texture2D*>(Resolved(resolve, texturePath).Get());
        if (texture == nullptr) {
            read.Fail(where, Format("texture \"{}\" is not a texture", texturePath));
        }
        // The page draws with its own copy of the named material (or of the sprite material),
        // so that pages sharing a material asset each keep their own texture.
        Ref<Material> material;
        std::string materialPath = read.OptionalString(page, "material", where);
        if (!materialPath.empty()) {
            auto* named = dynamic_cast<Material*>(Resolved(resolve, materialPath).Get());
            if (named == nullptr) {
                read.Fail(where, Format("material \"{}\" is not a material", materialPath));
            }
            // The copy is assembled from the named material's shader, properties and name, leaving
            // the shared asset untouched when the page's texture is set below.
            material = MakeRef<Material>(named->shader());
            material->CopyPropertiesFromMaterial(*named);
            material->name = named->name;
        } else {
            material = MakeRef<Material>(Shader::Find("Sprites/Default"));
            material->name = texture->name;
        }
        // Must follow the property copy, so that the page's own texture wins over one carried by
        // the named material.
        material->SetMainTexture(texture);
        int index = atlas->AddPage(texture, material.Get());
        const JsonValue& regions = read.Object(read.Need(page, "regions", where), where);
        for (const JsonMember& region : regions.Members()) {
            std::string at = Format("{}, region \"{}\"", where, region.key);
            read.Object(region.value, at);
            // Position defaults to 0, but width and height are required, as no default size would
            // make sense for a region.
            Rect pixels(read.Float(region.value, "x", 0, at), read.Float(region.value, "y", 0, at),
                        read.Number(read.Need(region.value, "width", at), at, "width"),
                        read.Number(read.Need(region.value, "height", at), at, "height"));
            // Touching the edge is allowed: on a texture 128 wide, x 96 with width 32 ends at 128
            // and passes, while x 97 ends at 129 and fails. This keeps the coordinates computed in
            // `AddRegion` between 0 and 1.
            if (pixels.width <= 0 || pixels.height <= 0 || pixels.x < 0 || pixels.y < 0 ||
                pixels.xMax() > static_cast<float>(texture->width()) ||
                pixels.yMax() > static_cast<float>(texture->height())) {
                read.Fail(at, Format("the rectangle lies outside the {}x{} texture",
                                     texture->width(), texture->height()));
            }
            // Names must be unique over the whole atlas, not just within a page, since attachments
            // look a region up by name alone and the search stops at the first match.
            if (atlas->FindRegion(region.key)) {
                read.Fail(at, "the name is already used");
            }
            atlas->AddRegion(region.key, index, pixels);
        }
    }
    return atlas;
}

// Linear search; null when no region has the name. The pointer leads into the region vector, so a
// later `AddRegion` can invalidate it. Callers copy what they need from it.
const Skeleton2DAtlas::Region* Skeleton2DAtlas::FindRegion(std::string_view name) const {
    for (const Region& region : m_Regions) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

// The first page's material, or null for an atlas without pages. The atlas keeps its reference;
// the caller gets a plain pointer.
Material* Skeleton2DAtlas::primaryMaterial() const {
    return m_Pages.empty() ? nullptr : m_Pages.front().material.Get();
}

// Returns the new page's position, which regions and attachments then store. Pages are only
// appended, so the numbers handed out earlier stay right. The null check here is what lets
// `AddRegion` dereference a page's texture unchecked.
int Skeleton2DAtlas::AddPage(Texture2D* texture, Material* material) {
    if (texture == nullptr || material == nullptr) {
        throw ArgumentNullError("an atlas page needs a texture and a material");
    }
    m_Pages.push_back({Ref<Texture2D>(texture), Ref<Material>(material)});
    return static_cast<int>(m_Pages.size()) - 1;
}

// Turns the pixel rectangle into texture fractions, stored as left, y start, right, y end. A 64x32
// rectangle at (32, 0) in a 128x64 texture becomes (0.25, 0, 0.75, 0.5). Only the page number is
// checked here; bounds and duplicate names are checked by `FromJson`, so other callers must see to
// them.
void Skeleton2DAtlas::AddRegion(std::string name, int page, Rect pixels) {
    if (page < 0 || page >= static_cast<int>(m_Pages.size())) {
        throw IndexError(Format("atlas page {} does not exist", page));
    }
    const Texture2D& texture = *m_Pages[static_cast<size_t>(page)].texture;
    float w = static_cast<float>(texture.width());
    float h = static_cast<float>(texture.height());
    m_Regions.push_back(
        {std::move(name), page,
         Vector4(pixels.x / w, pixels.y / h, pixels.xMax() / w, pixels.yMax() / h)});
}

// Gives the position in `attachments`, or -1 when the name is absent. The slot's initial
// attachment and the attachment keys store this position, so the list must keep its order once
// they are read.
int Skeleton2DData::Slot::FindAttachment(std::string_view wanted) const {
    for (size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i].name == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// `defaultMix` is exposed as a plain field. `GetMix` reads it on each call, so a value written by
// a script applies from the next lookup of a pair that has no entry of its own.
void Skeleton2DData::Describe(TypeBuilder<Skeleton2DData>& type) {
    type.Base<Object>()
        .Field("defaultMix", &Skeleton2DData::defaultMix, Script)
        .Method("atlas", &Skeleton2DData::atlas, Script)
        .Method("GetMix", &Skeleton2DData::GetMix, Script)
        .Method("SetMix", &Skeleton2DData::SetMix, Script)
        .Method("GetAnimationNames", &Skeleton2DData::GetAnimationNames, Script);
}

namespace {

// Leaves the bones ordered with each parent before its children, so one forward pass over the list
// can compute world transforms. Exactly one root exists, at index 0.
void ReadBones(const Reader& read, const JsonValue& root, std::vector<Skeleton2DData::Bone>& out) {
    const JsonValue& bones = read.Array(read.Need(root, "bones", "the document"), "bones");
    if (bones.Size() == 0) {
        read.Fail("bones", "a skeleton needs at least one bone");
    }
    for (size_t b = 0; b < bones.Size(); ++b) {
        std::string where = Format("bone {}", b);
        const JsonValue& json = read.Object(bones[b], where);
        Skeleton2DData::Bone bone;
        bone.name = read.String(json, "name", where);
        where = Format("bone \"{}\"", bone.name);
        // Checked before the bone is appended, so it is compared with earlier bones only. Names
        // must be unique because slots, weights and animations refer to bones by name.
        for (const auto& other : out) {
            if (other.name == bone.name) {
                read.Fail(where, "the name is already used");
            }
        }
        std::string parent = read.OptionalString(json, "parent", where);
        if (!parent.empty()) {
            // Searches only the bones read so far. That rejects a forward reference, a bone naming
            // itself, and with them any cycle. In a list root, arm, hand, the hand may name arm
            // and gets parent 1, but arm may not name hand.
            auto found = std::find_if(out.begin(), out.end(),
                                      [&](const auto& other) { return other.name == parent; });
            if (found == out.end()) {
                read.Fail(where, Format("parent \"{}\" is not a bone listed before it", parent));
            }
            // The position in `out` is the final bone index, because bones are only ever appended.
            bone.parent = static_cast<int>(found - out.begin());
        } else if (b != 0) {
            // Bone 0 has nothing before it to name, so it must be the root, and every later bone
            // must hang from an earlier one. An empty "parent" string counts as none.
            read.Fail(where, "only the first bone may have no parent");
        }
        bone.x = read.Float(json, "x", 0, where);
        bone.y = read.Float(json, "y", 0, where);
        bone.rotation = read.Float(json, "rotation", 0, where);
        // Scale falls back to 1, not 0 like the other values, so a bone that omits it keeps its
        // size.
        bone.scaleX = read.Float(json, "scaleX", 1, where);
        bone.scaleY = read.Float(json, "scaleY", 1, where);
        out.push_back(std::move(bone));
    }
}

// Reads one region or mesh attachment. The skeleton's bones must be loaded already, because mesh
// weights are turned into bone indices here.
Skeleton2DData::Attachment ReadAttachment(const Reader& read, const Skeleton2DData& data,
                                          const Skeleton2DAtlas& atlas, std::string name,
                                          const JsonValue& json, const std::string& where) {
    Skeleton2DData::Attachment attachment;
    attachment.name = std::move(name);
    read.Object(json, where);
    // Without a "region" key the attachment's own name is looked up, so an attachment named "head"
    // draws region "head" unless told otherwise.
    std::string regionName =
        json.Find("region") ? read.String(json, "region", where) : attachment.name;
    const Skeleton2DAtlas::Region* region = atlas.FindRegion(regionName);
    if (region == nullptr) {
        read.Fail(where, Format("region \"{}\" is not in the atlas", regionName));
    }
    // Page and coordinates are copied, so the attachment does not depend on the pointer into the
    // atlas staying valid. A region added to the atlas later has no effect on it.
    attachment.page = region->page;
    attachment.uv = region->uv;
    std::string kind = json.Find("type") ? read.String(json, "type", where) : "region";
    // A region attachment is a placed rectangle and is finished here; the vertex, weight and
    // triangle lists stay unfilled. Its size is required and is separate from the region's size in
    // pixels.
    if (kind == "region") {
        attachment.x = read.Float(json, "x", 0, where);
        attachment.y = read.Float(json, "y", 0, where);
        attachment.rotation = read.Float(json, "rotation", 0, where);
        attachment.width = read.Number(read.Need(json, "width", where), where, "width");
        attachment.height = read.Number(read.Need(json, "height", where), where, "height");
        return attachment;
    }
    if (kind != "mesh") {
        read.Fail(where, Format("\"{}\" is not an attachment type (region, mesh)", kind));
    }
    attachment.isMesh = true;
    const JsonValue& vertices = read.Array(read.Need(json, "vertices", where), where);
    for (size_t v = 0; v < vertices.Size(); ++v) {
        std::string at = Format("{}, vertex {}", where, v);
        const JsonValue& vertex = read.Object(vertices[v], at);
        const JsonValue& uv = read.Need(vertex, "uv", at);
        if (!uv.IsArray() || uv.Size() != 2) {
            read.Fail(at, "\"uv\" is an array of two numbers");
        }
        attachment.uvs.emplace_back(read.Number(uv[0], at, "uv"), read.Number(uv[1], at, "uv"));
        // Influences of all vertices lie in one flat list, and this records where each vertex's
        // run begins. Vertices with 2, 1 and 3 weights give starts 0, 2, 3 and, with the closing
        // entry added after the loop, 6. Vertex v owns the entries from start v up to, but not
        // including, start v + 1.
        attachment.influenceStart.push_back(static_cast<int>(attachment.influences.size()));
        const JsonValue& weights = read.Array(read.Need(vertex, "weights", at), at);
        if (weights.Size() == 0) {
            read.Fail(at, "a vertex needs at least one weight");
        }
        for (const JsonValue& weight : weights.Items()) {
            read.Object(weight, at);
            Skeleton2DData::Influence influence;
            std::string bone = read.String(weight, "bone", at);
            influence.bone = data.FindBone(bone);
            if (influence.bone < 0) {
                read.Fail(at, Format("bone \"{}\" does not exist", bone));
            }
            // Each influence has its own x and y beside its bone, so one vertex holds a separate
            // position per bone that moves it. The weight defaults to 1, which suits a vertex
            // bound to a single bone; weights are stored as read, with no scaling to a common sum.
            influence.x = read.Float(weight, "x", 0, at);
            influence.y = read.Float(weight, "y", 0, at);
            influence.weight = read.Float(weight, "weight", 1, at);
            attachment.influences.push_back(influence);
        }
    }
    // The closing entry lets the last vertex find the end of its run like any other. The list is
    // therefore one longer than the vertex count, and a mesh without vertices holds just 0.
    attachment.influenceStart.push_back(static_cast<int>(attachment.influences.size()));
    const JsonValue& triangles = read.Array(read.Need(json, "triangles", where), where);
    // Six indices make two triangles; seven would leave one over and fail. An empty list passes.
    if (triangles.Size() % 3 != 0) {
        read.Fail(where, "\"triangles\" must hold three indices a triangle");
    }
    for (const JsonValue& index : triangles.Items()) {
        // The integer test comes first, so a value such as 1.5 is rejected before it is read as an
        // integer. With 4 vertices the valid indices are 0 to 3, and the narrowing to `int` below
        // happens only after this range check.
        if (!index.IsInteger() || index.AsInt64() < 0 ||
            index.AsInt64() >= static_cast<int64_t>(vertices.Size())) {
            read.Fail(where, Format("triangle index {} is not a vertex of the {}", index.Write(),
                                    vertices.Size()));
        }
        attachment.triangles.push_back(static_cast<int>(index.AsInt64()));
    }
    return attachment;
}

} // namespace

// Each stage relies on the earlier ones: attachments need the atlas and bones, attachment keys
// need finished slots, and mixes need the animations. "animations" and "mixes" may be absent, but
// "atlas", "bones" and "slots" are required, though "slots" may be an empty array.
Ref<Skeleton2DData>
Skeleton2DData::FromJson(std::string_view text, std::string_view fileName,
                         const std::function<Ref<Object>(std::string_view)>& resolve) {
    Reader read(fileName);
    JsonValue root = JsonValue::Parse(text, fileName);
    read.Object(root, "the document");
    auto data = MakeRef<Skeleton2DData>();
    std::string atlasPath = read.String(root, "atlas", "the document");
    data->m_Atlas =
        Ref<Skeleton2DAtlas>(dynamic_cast<Skeleton2DAtlas*>(Resolved(resolve, atlasPath).Get()));
    if (!data->m_Atlas) {
        read.Fail("atlas", Format("\"{}\" is not a skeleton atlas", atlasPath));
    }
    ReadBones(read, root, data->m_Bones);

    const JsonValue& slots = read.Array(read.Need(root, "slots", "the document"), "slots");
    for (size_t s = 0; s < slots.Size(); ++s) {
        std::string where = Format("slot {}", s);
        const JsonValue& json = read.Object(slots[s], where);
        Slot slot;
        slot.name = read.String(json, "name", where);
        where = Format("slot \"{}\"", slot.name);
        // Unique names matter because an animation picks its slot by name and would otherwise
        // reach only the first.
        for (const Slot& other : data->m_Slots) {
            if (other.name == slot.name) {
                read.Fail(where, "the name is already used");
            }
        }
        std::string bone = read.String(json, "bone", where);
        slot.bone = data->FindBone(bone);
        if (slot.bone < 0) {
            read.Fail(where, Format("bone \"{}\" does not exist", bone));
        }
        if (const JsonValue* color = json.Find("color")) {
            slot.color = read.ReadColor(*color, where);
        }
        if (const JsonValue* attachments = json.Find("attachments")) {
            read.Object(*attachments, where);
            for (const JsonMember& member : attachments->Members()) {
                slot.attachments.push_back(
                    ReadAttachment(read, *data, *data->m_Atlas, member.key, member.value,
                                   Format("{}, attachment \"{}\"", where, member.key)));
            }
        }
        // Read after the attachment list, since the name becomes a position in it. When the key is
        // missing or empty, the slot keeps the field's default value.
        std::string shown = read.OptionalString(json, "attachment", where);
        if (!shown.empty()) {
            slot.attachment = slot.FindAttachment(shown);
            if (slot.attachment < 0) {
                read.Fail(where, Format("attachment \"{}\" is not one of the slot's", shown));
            }
        }
        data->m_Slots.push_back(std::move(slot));
    }

    if (const JsonValue* animations = root.Find("animations")) {
        read.Object(*animations, "animations");
        for (const JsonMember& member : animations->Members()) {
            std::string where = Format("animation \"{}\"", member.key);
            Animation animation;
            animation.name = member.key;
            const JsonValue& json = read.Object(member.value, where);
            // Fills one timeline and moves it into the animation, so the caller's `timeline` is
            // spent afterwards. Its target and channel must be set beforehand, as the channel
            // decides which members a key has. `slot` is used by the attachment channel only, so
            // bone timelines pass null.
            auto readKeys = [&](const JsonValue& keys, Timeline& timeline, const Slot* slot,
                                const std::string& at) {
                read.Array(keys, at);
                for (const JsonValue& keyJson : keys.Items()) {
                    read.Object(keyJson, at);
                    Key key;
                    key.time = read.Float(keyJson, "time", 0, at);
                    // Times may repeat but not decrease: 0, 0.5, 0.5 passes and 0, 0.5, 0.2 fails.
                    // Code that samples a timeline can thus rely on sorted keys. A key without
                    // "time" counts as 0, so it is accepted only while no later time has been
                    // read.
                    if (key.time < 0 ||
                        (!timeline.keys.empty() && key.time < timeline.keys.back().time)) {
                        read.Fail(at, "key times must not be negative and must not go back");
                    }
                    switch (timeline.channel) {
                    case Channel::Rotate:
                        key.value[0] = read.Float(keyJson, "value", 0, at);
                        break;
                    case Channel::Translate:
                        key.value[0] = read.Float(keyJson, "x", 0, at);
                        key.value[1] = read.Float(keyJson, "y", 0, at);
                        break;
                    case Channel::Scale:
                        // A missing scale axis means 1, so a key with only "x" of 2 stores (2, 1).
                        // For translation above, a missing axis means 0. In both cases it takes
                        // that neutral value, not the previous key's.
                        key.value[0] = read.Float(keyJson, "x", 1, at);
                        key.value[1] = read.Float(keyJson, "y", 1, at);
                        break;
                    case Channel::Color: {
                        Color c = read.ReadColor(read.Need(keyJson, "color", at), at);
                        key.value[0] = c.r;
                        key.value[1] = c.g;
                        key.value[2] = c.b;
                        key.value[3] = c.a;
                        break;
                    }
                    case Channel::Attachment: {
                        // The "name" member must be present, but it may be null. Null skips the
                        // lookup and leaves `key.attachment` at its default, whereas a string has
                        // to match one of the slot's attachments.
                        const JsonValue& name = read.Need(keyJson, "name", at);
                        if (!name.IsNull()) {
                            std::string shown = read.String(keyJson, "name", at);
                            key.attachment = slot->FindAttachment(shown);
                            if (key.attachment < 0) {
                                read.Fail(at, Format("attachment \"{}\" is not the slot's", shown));
                            }
                        }
                        break;
                    }
                    }
                    // The duration grows to the latest key over all timelines: if a rotation ends
                    // at 1.0 and a colour at 1.5, the animation lasts 1.5 seconds.
                    animation.duration = std::max(animation.duration, key.time);
                    timeline.keys.push_back(key);
                }
                // Guarantees that every stored timeline has a first and a last key to read.
                if (timeline.keys.empty()) {
                    read.Fail(at, "a timeline needs at least one key");
                }
                animation.timelines.push_back(std::move(timeline));
            };
            if (const JsonValue* bones = json.Find("bones")) {
                read.Object(*bones, where);
                for (const JsonMember& bone : bones->Members()) {
                    std::string at = Format("{}, bone \"{}\"", where, bone.key);
                    int index = data->FindBone(bone.key);
                    if (index < 0) {
                        read.Fail(at, "no such bone");
                    }
                    read.Object(bone.value, at);
                    // Each channel of a bone becomes its own timeline, so "rotate" and "scale" on
                    // one bone give two timelines with the same target and independent key times.
                    for (const JsonMember& channel : bone.value.Members()) {
                        Timeline timeline;
                        timeline.target = index;
                        if (channel.key == "rotate") {
                            timeline.channel = Channel::Rotate;
                        } else if (channel.key == "translate") {
                            timeline.channel = Channel::Translate;
                        } else if (channel.key == "scale") {
                            timeline.channel = Channel::Scale;
                        } else {
                            read.Fail(at, Format("\"{}\" is not a bone timeline (rotate, "
                                                 "translate, scale)",
                                                 channel.key));
                        }
                        readKeys(channel.value, timeline, nullptr, at + ", " + channel.key);
                    }
                }
            }
            if (const JsonValue* slotsJson = json.Find("slots")) {
                read.Object(*slotsJson, where);
                for (const JsonMember& slotJson : slotsJson->Members()) {
                    std::string at = Format("{}, slot \"{}\"", where, slotJson.key);
                    auto found =
                        std::find_if(data->m_Slots.begin(), data->m_Slots.end(),
                                     [&](const Slot& s) { return s.name == slotJson.key; });
                    if (found == data->m_Slots.end()) {
                        read.Fail(at, "no such slot");
                    }
                    read.Object(slotJson.value, at);
                    for (const JsonMember& channel : slotJson.value.Members()) {
                        Timeline timeline;
                        timeline.target = static_cast<int>(found - data->m_Slots.begin());
                        if (channel.key == "color") {
                            timeline.channel = Channel::Color;
                        } else if (channel.key == "attachment") {
                            timeline.channel = Channel::Attachment;
                        } else {
                            read.Fail(at, Format("\"{}\" is not a slot timeline (color, "
                                                 "attachment)",
                                                 channel.key));
                        }
                        // The slot pointer stays valid because all slots were stored before the
                        // animations are read and the vector does not grow here.
                        readKeys(channel.value, timeline, &*found, at + ", " + channel.key);
                    }
                }
            }
            data->m_Animations.push_back(std::move(animation));
        }
    }

    if (const JsonValue* mixes = root.Find("mixes")) {
        read.Object(*mixes, "mixes");
        // Once "mixes" is present, this sets the default even without a "default" key, in which
        // case it becomes 0. Without "mixes" the field's initial value remains.
        data->defaultMix = read.Float(*mixes, "default", 0, "mixes");
        if (const JsonValue* pairs = mixes->Find("pairs")) {
            read.Array(*pairs, "mixes");
            for (const JsonValue& pair : pairs->Items()) {
                read.Object(pair, "mixes");
                std::string from = read.String(pair, "from", "mixes");
                std::string to = read.String(pair, "to", "mixes");
                float duration =
                    read.Number(read.Need(pair, "duration", "mixes"), "mixes", "duration");
                // `SetMix` makes the same test but throws a `KeyError` without the file name;
                // testing first reports the fault as a format error like the rest.
                if (!data->FindAnimation(from) || !data->FindAnimation(to)) {
                    read.Fail("mixes", Format("the pair \"{}\" -> \"{}\" names an animation "
                                              "that does not exist",
                                              from, to));
                }
                // If the file lists a pair twice, the later duration replaces the earlier one.
                data->SetMix(from, to, duration);
            }
        }
    }
    return data;
}

// Null when no animation has the name. The pointer leads into the animation list, which this
// object owns, so it must not outlive the skeleton data.
const Skeleton2DData::Animation* Skeleton2DData::FindAnimation(std::string_view name) const {
    for (const Animation& animation : m_Animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

// Returns -1 for an unknown name, so callers test for a negative value before using it as an
// index.
int Skeleton2DData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        if (m_Bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> Skeleton2DData::GetAnimationNames() const {
    std::vector<std::string> names;
    for (const Animation& animation : m_Animations) {
        names.push_back(animation.name);
    }
    return names;
}

// The pair is directional: with only "walk" to "run" set to 0.2, "run" to "walk" gets
// `defaultMix`. Unknown animation names also give the default and raise no error, unlike in
// `SetMix`.
float Skeleton2DData::GetMix(std::string_view from, std::string_view to) const {
    for (const Mix& mix : m_Mixes) {
        if (mix.from == from && mix.to == to) {
            return mix.duration;
        }
    }
    return defaultMix;
}

void Skeleton2DData::SetMix(const std::string& from, const std::string& to, float duration) {
    // Both names are checked before anything changes, so a failed call leaves the mixes as they
    // were.
    for (const std::string* name : {&from, &to}) {
        if (!FindAnimation(*name)) {
            throw KeyError(Format("the skeleton has no animation \"{}\"", *name));
        }
    }
    // Updating in place keeps at most one entry for each ordered pair, which matters because
    // `GetMix` returns the first match and would never reach a second.
    for (Mix& mix : m_Mixes) {
        if (mix.from == from && mix.to == to) {
            mix.duration = duration;
            return;
        }
    }
    m_Mixes.push_back({from, to, duration});
}

} // namespace Vantor
