-- The letter's lantern: reading the letter lights it. The light is an effect, a tween group whose
-- tracks grow and fade in the flame's glow and send up sparks (a particle track), seen by the
-- effect's own camera into a texture that the letter shows on its "Glow" picture, since the
-- letter is drawn over every camera. The effect stands far below the garden, where no other
-- camera looks.
--
--     local l = lantern.New(loads)      -- starts loading the effect; `loads` holds the load
--     lantern.Light(l, glowObject)      -- once read: shows and plays the effect
--     lantern.Put(l)                    -- when the chapter closes
local Lantern = {}

local EFFECT_PATH = "assets/game/chapter2/lantern/effect.template"
local PLACE = Vector3(0, -60, 0)
-- The texture's side in pixels: the picture is 300 units wide on a 720-unit wide screen.
local SIZE = 320

--- Starts loading the effect; the load goes into `loads`, for its owner to release.
function Lantern.New(loads)
    local l = {}
    loads[#loads + 1] = ResourceManager.LoadAssetAsync(EFFECT_PATH, GameObject, function(made)
        l.template = made
        if made == nil then
            Logger.LogError("[chapter2] the lantern's effect " .. EFFECT_PATH .. " did not load")
        elseif l.waiting ~= nil then
            local glow = l.waiting
            l.waiting = nil
            Lantern.Light(l, glow)
        end
    end)
    return l
end

--- Lights the lantern: plays the effect into the picture on `glow` and shows it. Lighting it
--- again replays the effect; before the effect has loaded, it plays once it has.
function Lantern.Light(l, glow)
    if l.template == nil then
        l.waiting = glow
        return
    end
    if l.effect == nil or l.effect:IsNull() then
        l.texture = RenderTexture(SIZE, SIZE, 16)
        l.effect = Object.Instantiate(l.template)
        l.effect.name = "LanternEffect"
        l.effect.transform.position = PLACE
        l.effect.transform:Find("Camera").gameObject:GetComponent(Camera).targetTexture = l.texture
        l.group = l.effect:GetComponent(TweenGroup)
        l.group.onEffectFinished:Add(function()
            Logger.Log("[chapter2] the lantern burns")
        end)
    end
    glow:GetComponent(RawImage).texture = l.texture
    glow:SetActive(true)
    if l.effect.activeSelf then
        l.group:Play()
    else
        l.effect:SetActive(true) -- The group plays as it is enabled.
    end
end

--- Puts the lantern out: the effect and its texture go.
function Lantern.Put(l)
    l.waiting = nil
    if l.effect ~= nil and not l.effect:IsNull() then
        l.effect.transform:Find("Camera").gameObject:GetComponent(Camera).targetTexture = nil
        Object.Destroy(l.effect)
    end
    l.effect, l.group = nil, nil
    if l.texture ~= nil then
        l.texture:Release()
        l.texture = nil
    end
end

return Lantern
