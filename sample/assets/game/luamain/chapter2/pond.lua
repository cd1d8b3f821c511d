-- The walk's pond: its water reflects the lanterns on its bank and the characters who stand by
-- it. The pond's template brings the water's `ReflectionSystem` with the lanterns' proxies; the
-- characters come from templates of their own, so each gets its reflection here: a mesh proxy
-- drawing its body (`figure.template`) and, when it carries a lit lantern, a halo on the flame
-- (`halo.template`). Only then does the water get its camera, since a reflection takes the
-- proxies that have joined it when it starts.
--
--     require("chapter2.pond").Reflect(stageId, { "mira", "joon" }, loads)
local Pond = {}

local FIGURE_PATH = "assets/game/chapter2/pond/figure.template"
local HALO_PATH = "assets/game/chapter2/pond/halo.template"
-- Where a character's lantern burns, below its root.
local FLAME = "Hips/Spine/UpperArm.L/LowerArm.L/Lantern/Flame"

local function Water(stageId)
    local pond = StageManager.GetKeyGameObject(stageId, "pond")
    local water = pond and pond.transform:Find("Water")
    return water and water.gameObject:GetComponent(ReflectionSystem)
end

-- Puts `template`'s copy under `parent`, joined to `water`, and switches it on: a proxy joins
-- its reflection as it wakes.
local function Join(template, parent, water, kind)
    local made = Object.Instantiate(template, parent)
    local proxy = made:GetComponent(kind)
    proxy.reflectionSystem = water
    return made, proxy
end

local function Reflect(stageId, keys, figure, halo)
    local water = Water(stageId)
    local rig = StageManager.GetKeyGameObject(stageId, "camera")
    local camera = rig and rig:GetComponent(Camera)
    if water == nil or camera == nil then
        Logger.LogError("[chapter2] the pond has no water or no camera to reflect")
        return 0
    end
    local count = 0
    for _, key in ipairs(keys) do
        local character = StageManager.GetKeyGameObject(stageId, key)
        -- A character dressed from parts wears them on its own object; the others have a body.
        local skin = character and character:GetComponent(SkinnedMeshRenderer)
        if skin == nil or skin.sharedMesh == nil then
            local body = character and character.transform:Find("Body")
            skin = body and body.gameObject:GetComponent(SkinnedMeshRenderer)
        end
        if skin == nil then
            Logger.LogError("[chapter2] the character " .. key .. " has no body to reflect")
        else
            local made, proxy =
                Join(figure, character.transform, water, ReflectionCustomGeomtryProxy)
            proxy.mesh = skin.sharedMesh
            made:SetActive(true)
            count = count + 1
            local flame = character.transform:Find(FLAME)
            if flame ~= nil and flame.gameObject.activeSelf then
                local glow = Join(halo, flame, water, ReflectionImageProxy)
                glow:SetActive(true)
            end
        end
    end
    water:ChangeCamera(camera)
    return count
end

--- Gives the characters `keys` of the stage `stageId` their reflections in the pond, then the
--- pond its camera; the two template loads go into `loads`, for their owner to release.
--- `onReflected` (optional) is called with the number of characters reflected.
function Pond.Reflect(stageId, keys, loads, onReflected)
    local pending, figure, halo = 2, nil, nil
    local function loaded()
        pending = pending - 1
        if pending > 0 then
            return
        end
        if StageManager.GetKeyGameObject(stageId, "pond") == nil then
            return -- The walk is over already.
        end
        if figure == nil or halo == nil then
            Logger.LogError("[chapter2] the pond's reflection templates did not load")
            return
        end
        local count = Reflect(stageId, keys, figure, halo)
        Logger.Log("[chapter2] the pond reflects its lanterns; characters reflected: " .. count)
        if onReflected ~= nil then
            onReflected(count)
        end
    end
    loads[#loads + 1] = ResourceManager.LoadAssetAsync(FIGURE_PATH, GameObject,
        function(made) figure = made; loaded() end)
    loads[#loads + 1] = ResourceManager.LoadAssetAsync(HALO_PATH, GameObject,
        function(made) halo = made; loaded() end)
end

return Pond
