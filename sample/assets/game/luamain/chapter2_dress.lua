-- Dresses Mira for the second chapter's walk from her parts (assets/game/chapter2/mira): her
-- body, her head and an overskirt, combined into one mesh on her own skeleton, the skirt
-- retextured with the outfit chosen in the wardrobe, and her face set by the face's emotion
-- rule for that outfit.
--
--     require("chapter2_dress").Wear(mira, "dusk", loads, function(dressed) end)
--
-- `loads` collects the loading operations, which the caller releases when it is done.
local Dress = {}

local FOLDER = "assets/game/chapter2/mira/"
-- The pictures travel in the chapter folder's bundle; the templates and the rule in their own.
local BUNDLE = "assets/game/chapter2.bundle"
-- Part name, mesh name: the order of the submeshes and of the bone blocks.
local PARTS = { { "body", "body" }, { "head", "head" }, { "dress", "dress" } }
-- The pictures the parts can wear: texture name, part, twin, mesh. The skin is its own twin
-- (one size only).
local PICTURES = {
    { "mira_skin", "body", "mira_skin", "body" },
    { "mira_skin", "head", "mira_skin", "head" },
    { "dress_moss", "dress", "dress_moss", "dress" },
    { "dress_dusk", "dress", "dress_dusk", "dress" },
    { "dress_rose", "dress", "dress_rose", "dress" },
}
-- The face's emotion slots for each outfit: smile, blush. The face's rule adds the blush to a
-- smile of 50 or more.
local FACES = {
    moss = { 0, 0 },
    dusk = { 70, 0 },
    rose = { 100, 0 },
}

local function Assemble(mira, outfit, templates, textures, face)
    local dress = DressupSystem()
    for _, row in ipairs(PARTS) do
        local template = templates[row[2]]
        if template == nil then
            error("the part " .. row[2] .. " did not load", 0)
        end
        local renderer = template:GetComponent(SkinnedMeshRenderer)
        dress:SetMeshElement(MeshElement(row[1], row[2], renderer))
    end
    for _, row in ipairs(PICTURES) do
        local texture = textures[row[1]]
        if texture == nil then
            error("the picture " .. row[1] .. " did not load", 0)
        end
        dress:SetTexElement(TexElement(row[1], texture, row[2], "7", row[3], row[4]))
    end
    local role = Role(mira)
    dress.CurrentRole = role
    dress:SetCurrentRole(mira)
    local rows = {}
    for i, row in ipairs(PARTS) do
        rows[i] = { row[1], row[2] }
    end
    dress:InitializeRole(role, rows, true)
    dress:ReplaceTexture("dress", "dress_" .. outfit)
    if face == nil then
        error("the face's rule did not load", 0)
    end
    face:Adjust(mira:GetComponent(SkinnedMeshRenderer), FACES[outfit] or FACES.moss)
    return dress
end

--- Loads the parts, then dresses `mira` (a scene object with Mira's skeleton) in the outfit
--- `outfit` ("moss", "dusk" or "rose"); `onDressed(dress)` gets the dress-up system, or nil
--- when something failed (logged).
function Dress.Wear(mira, outfit, loads, onDressed)
    local templates, textures, face = {}, {}, nil
    local names = {}
    for _, row in ipairs(PICTURES) do
        if names[row[1]] == nil then
            names[row[1]] = true
            names[#names + 1] = row[1]
        end
    end
    local pending = #PARTS + #names + 1
    local function loaded()
        pending = pending - 1
        if pending > 0 then
            return
        end
        if mira == nil or mira:IsNull() then
            onDressed(nil)
            return
        end
        local ok, result = pcall(Assemble, mira, outfit, templates, textures, face)
        if not ok then
            Logger.LogError("[chapter2] Mira could not be dressed: " .. tostring(result))
            onDressed(nil)
            return
        end
        Logger.Log("[chapter2] Mira wears the " .. outfit .. " outfit")
        onDressed(result)
    end
    for _, row in ipairs(PARTS) do
        loads[#loads + 1] = ResourceManager.LoadAssetAsync(FOLDER .. row[2] .. ".template",
            GameObject, function(template) templates[row[2]] = template; loaded() end)
    end
    for _, name in ipairs(names) do
        loads[#loads + 1] = ResourceManager.LoadAssetAsync(BUNDLE, FOLDER .. name .. ".png",
            Texture2D, function(texture) textures[name] = texture; loaded() end)
    end
    loads[#loads + 1] = ResourceManager.LoadAssetAsync(FOLDER .. "face.asset", EmotionAdjustData,
        function(rule) face = rule; loaded() end)
end

return Dress
