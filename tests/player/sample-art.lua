-- Loads the packed sample's art by path from the bundles in $VANTOR_SAMPLE_BUNDLES: the garden
-- with both characters on their marks, playing their clips, and the interface atlases; then
-- frames the scene for the screenshot. Any failed check ends the script with an error.
local folder = assert(os.getenv("VANTOR_SAMPLE_BUNDLES"), "VANTOR_SAMPLE_BUNDLES is not set")

local bundles = {}
local list = assert(io.popen("find '" .. folder .. "' -type f ! -name 'main_*'"))
for path in list:lines() do
    bundles[#bundles + 1] = assert(AssetBundle.LoadFromFile(path), "cannot open " .. path)
end
list:close()

local function load(path, class)
    for _, bundle in ipairs(bundles) do
        local asset = bundle:LoadAsset(path, class)
        if asset ~= nil then
            return asset
        end
    end
    error("no " .. tostring(class) .. " at " .. path)
end

local function place(template, mark)
    local object = Object.Instantiate(load(template, GameObject))
    object.transform.position = mark.position
    object.transform.rotation = mark.rotation
    return object
end

local garden =
    Object.Instantiate(load("assets/game/stages/garden/garden.template.json", GameObject))
local mira = place("assets/game/characters/mira/mira.template.json",
    garden.transform:Find("MarkMira"))
local joon = place("assets/game/characters/joon/joon.template.json",
    garden.transform:Find("MarkJoon"))

for _, character in ipairs({mira, joon}) do
    local body = character.transform:Find("Body").gameObject:GetComponent(SkinnedMeshRenderer)
    assert(body.bones.Count == 9, character.name .. " has " .. body.bones.Count .. " bones")
    assert(body.sharedMesh.vertexCount > 500, character.name .. "'s mesh is empty")
    assert(#body.sharedMesh.triangles > 1500, character.name .. "'s mesh has no triangles")
end
local moon = garden.transform:Find("Moonlight").gameObject:GetComponent(Light)
assert(moon.type == LightType.Directional and moon.shadows == LightShadows.Soft)

for _, name in ipairs({"idle", "talk", "wave"}) do
    for _, who in ipairs({"mira", "joon"}) do
        local clip = load("assets/game/characters/" .. who .. "/" .. name .. ".asset.json",
            AnimationClip)
        assert(clip.length > 1 and clip.isLooping, who .. "'s " .. name .. " does not loop")
    end
end

-- The interface pictures: each atlas names its sprites over one texture, the sliced ones with
-- a border.
local sprites = {}
for _, path in ipairs({"assets/game/art/ui/ui.asset.json",
                       "assets/game/art/chapters/chapters.asset.json"}) do
    local atlas = load(path, Atlas)
    assert(atlas.spriteList.Count >= 4, path .. " has " .. atlas.spriteList.Count .. " sprites")
    local texture = atlas.spriteList[0].texture
    for i = 0, atlas.spriteList.Count - 1 do
        local sprite = atlas.spriteList[i]
        assert(sprite.texture == texture, path .. ": " .. sprite.name .. " is on another texture")
        sprites[sprite.name] = sprite
    end
end
for _, name in ipairs({"btn_primary", "btn_primary_pressed", "btn_secondary", "panel", "choice",
                       "choice_pressed", "dialogue_box", "name_plate", "progress_frame",
                       "progress_fill", "card_frame", "lock", "icon_close", "icon_skip",
                       "chapter1", "chapter2", "chapter3", "chapter4"}) do
    assert(sprites[name], "no sprite " .. name)
end
assert(sprites.panel.border.x > 0 and sprites.btn_primary.border.z > 0, "no nine-slice border")
assert(load("assets/game/art/ui/btn_primary.sprite.json", Sprite) == sprites.btn_primary,
    "the atlas and the sprite's own path give different sprites")
assert(load("assets/game/art/ui/ui.png", Texture2D) == sprites.btn_primary.texture)

-- A mock of the screens over the stage: chapter cards, a choice, the dialogue box.
local canvasObject = GameObject("Canvas")
local canvas = canvasObject:AddComponent(Canvas)
canvas.renderMode = RenderMode.ScreenSpaceOverlay
local function image(name, x, y, w, h, sliced, parent)
    local object = GameObject(name)
    local rect = object:AddComponent(RectTransform)
    rect:SetParent(parent or canvasObject.transform, false)
    rect.anchorMin = Vector2(0, 0)
    rect.anchorMax = Vector2(0, 0)
    rect.pivot = Vector2(0, 0)
    rect.anchoredPosition = Vector2(x, y)
    rect.sizeDelta = Vector2(w, h)
    local picture = object:AddComponent(Image)
    picture.sprite = assert(sprites[name], name)
    picture.type = sliced and Image.Type.Sliced or Image.Type.Simple
    return picture
end
image("panel", 24, 900, 672, 356, true)
for i = 1, 4 do
    local x = 48 + ((i - 1) % 2) * 316
    local y = 1080 - math.floor((i - 1) / 2) * 164
    image("chapter" .. i, x + 10, y + 10, 280, 130, false)
    if i > 1 then
        image("lock", x + 118, y + 43, 64, 64, false)
    end
    image("card_frame", x, y, 300, 150, true)
end
image("btn_primary", 60, 820, 290, 96, true)
image("btn_secondary_pressed", 370, 820, 290, 96, true)
image("choice", 60, 712, 600, 96, true)
image("progress_frame", 60, 660, 600, 36, true)
image("progress_fill", 60, 660, 380, 36, true)
image("dialogue_box", 20, 40, 680, 260, true)
image("name_plate", 48, 262, 220, 60, true)
image("icon_skip", 628, 1200, 64, 64, false)
image("icon_close", 28, 1200, 64, 64, false)

local camera = GameObject("Camera"):AddComponent(Camera)
camera.transform.position = Vector3(0, 1.7, -6.5)
camera.transform:LookAt(Vector3(0, 1.1, 0.5))
camera.fieldOfView = 45
camera.clearFlags = CameraClearFlags.SolidColor
camera.backgroundColor = Color(0.106, 0.133, 0.2, 1)

-- Mira talks while Joon waves; the head and the arm move from their rest poses.
mira:GetComponent(Animator):Play("talk")
joon:GetComponent(Animator):Play("wave")
local head = mira.transform:Find("Hips/Spine/Head")
local arm = joon.transform:Find("Hips/Spine/UpperArm.R")
local before = head.localRotation
for _ = 1, 12 do
    coroutine.yield()
end
assert(Quaternion.Angle(before, head.localRotation) > 1, "Mira's head did not move")
assert(arm.localEulerAngles.z > 60, "Joon's arm is not raised: " .. arm.localEulerAngles.z)
print("sample art: loaded and animated")
