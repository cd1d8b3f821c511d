-- The garden shed of chapter 2, between the walk and Joon's letter. The shed stands in the
-- walk's stage (`chapter2_walk`, the item "shed": assets/game/chapter2/shed/shed.template) as an
-- interactable scene; this module runs it over the chapter's screen:
--
--     local shed = require("chapter2shed")
--     shed.Enter(screen, stageId, function() --[[ "BtnLetter": on to the letter ]] end)
--     shed.Leave()
--
-- On entering, Mira steps into the shed, the view from the door plays ("ShedRoom") and the
-- intro film plays on the back wall, hiding when it ends. A tap on the lantern ("BtnLantern")
-- plays "ShedLantern": its camera moves in and its timeline shows two speech bubbles of its
-- talk sequence over Mira, then a question with two answers. "Light it" lights the lantern;
-- "The mirror" turns the lantern's second camera to the small mirror on the wall, which shows
-- Mira. A tap on the lantern after an answer asks again.
local ui = require("flow.ui")

local Shed = {}

local PAGE_PATH = "assets/game/chapter2/shed/page.template"
-- The film travels in the chapter's folder bundle, loaded by the bundle's name and its own.
local FILM_BUNDLE, FILM_NAME = "assets/game/chapter2.bundle", "intro"
-- The shed's bubbles: their styles and the talk table (luamain/configs/chapter2, data/json).
local HUD_DATABASE = "Assets/Game/Configs/Chapter2/ShedHud.asset"
local STAGE_ITEMS = { "shed", "mira", "camera" }
local ROOM, LANTERN = "ShedRoom", "ShedLantern"
-- The channel of the scene's bubbles, which its HUD controller drives.
local HUD_CHANNEL = -99
local ANSWER_LIGHT, ANSWER_MIRROR = 1, 2
local MIRROR_CAMERA = 1
-- Frames to wait for the shed's page, its film and its stage items before giving up.
local WAIT_FRAMES = 1200
-- The video player's numbers for a finished film and for an error.
local FILM_FINISHED, FILM_ERROR = 4, 6

local visit -- The visit in progress, or nil.

local function Hint(v, key)
    ui.Text(v.page, "Band/Hint", key)
end

local function Release(v)
    for _, operation in ipairs(v.loads) do
        operation:Release()
    end
    v.loads = {}
end

-- The film comes as bytes with the update; the video player reads files, so it is written out
-- to the cache once per visit.
local function PlayFilm(v)
    local media = ui.Find(v.shed, "WallScreen/Film", UIMediaPlayer)
    if media == nil then
        return
    end
    v.media = media
    media.OnMedioPlayerEventDelegate = function(kind, code)
        if kind == FILM_FINISHED then
            Logger.Log("[chapter2] the shed's film has ended")
        elseif kind == FILM_ERROR then
            Logger.LogError(("[chapter2] the shed's film failed (%d)"):format(code))
        end
    end
    local bytes = v.film.bytes
    local file = Application.temporaryCachePath .. "/chapter2-intro.png"
    if not FileUtil.WriteFileSync(file, bytes, 0, #bytes) then
        Logger.LogError("[chapter2] the shed's film could not be written to " .. file)
        return
    end
    media:Play(file)
    Logger.Log("[chapter2] the shed's film plays")
end

local function Answered(v, answer)
    if answer == ANSWER_LIGHT then
        v.flame:SetActive(true)
        Hint(v, "chapter2.shed.lit")
        Logger.Log("[chapter2] the shed's lantern is lit")
    elseif answer == ANSWER_MIRROR then
        v.lantern:EnableCamera(MIRROR_CAMERA)
        Hint(v, "chapter2.shed.mirror")
        Logger.Log("[chapter2] the shed's mirror shows Mira")
    end
end

local function Tapped(v, interactId)
    if interactId ~= LANTERN then
        return
    end
    -- The answer is read as a change: a new question starts from none.
    v.lanternData:SetInt("Option", 0)
    if v.lantern.isPlaying then
        v.lantern:Replay()
    else
        v.manager:PlayInteractable(LANTERN, "", nil)
    end
    Hint(v, "chapter2.shed.talk")
    Logger.Log("[chapter2] the shed's lantern talks")
end

local function Start(v)
    v.page = Object.Instantiate(v.pageTemplate, v.screen.transform)
    v.page.name = "Shed"
    v.shed = StageManager.GetKeyGameObject(v.stageId, "shed")
    local mira = StageManager.GetKeyGameObject(v.stageId, "mira")
    local camera = StageManager.GetKeyGameObject(v.stageId, "camera")
    v.manager = v.shed:GetComponent(InteractableManager)
    v.lantern = ui.Find(v.shed, LANTERN, Interactable)
    v.flame = ui.Find(v.shed, LANTERN .. "/Lantern/Flame")

    -- Mira steps into the shed; the scene hides her until its first view plays.
    local mark = ui.Find(v.shed, "MarkVisitor").transform
    mira.transform.position = mark.position
    mira.transform.rotation = mark.rotation

    InteractableManager.SetInteractHudDatabase(HUD_DATABASE)
    local data = v.manager.data
    data:SetGameObject("HudParent", ui.Find(v.page, "Bubbles"))
    data:SetGameObject("MiraHead", ui.Find(mira, "Hips/Spine/Head"))
    v.onHit = function(_, interactId) Tapped(v, interactId) end
    v.manager.onInteractableHit:Add(v.onHit)
    v.manager:StartToRun(mira)

    v.lanternData = v.manager:GetInteractableData(LANTERN)
    v.onAnswer = function(answer) Answered(v, answer) end
    v.lanternData:AddIntListener("Option", v.onAnswer)

    local mirror = ui.Find(v.shed, "Mirror/MirrorGlass", MirrorSystem)
    mirror:ChangeMainCamera(camera:GetComponent(Camera))
    v.manager:PlayInteractable(ROOM, "", nil)
    ui.Button(v.page, "BtnLetter", nil, function() v.onLetter() end)
    PlayFilm(v)
    Logger.Log("[chapter2] the shed opens")
end

-- Each frame until the visit has started: waits for the page, the film and the stage items.
local function Tick(v)
    if v.started then
        return
    end
    local ready = v.pageTemplate ~= nil and v.film ~= nil
    for _, key in ipairs(STAGE_ITEMS) do
        ready = ready and StageManager.GetKeyGameObject(v.stageId, key) ~= nil
    end
    if not ready then
        v.waited = v.waited + 1
        if v.waited > WAIT_FRAMES then
            Logger.LogError("[chapter2] the shed did not come: its page, its film or its stage")
            Shed.Leave()
        end
        return
    end
    v.started = true
    LuaManager.update:Remove(v.tick)
    Start(v)
end

local function Loaded(v, field, what)
    return function(asset)
        if asset == nil then
            Logger.LogError("[chapter2] the shed's " .. what .. " did not load")
        end
        v[field] = asset
    end
end

--- Opens the shed over `screen` (the chapter's screen) in the walk's stage `stageId`;
--- `onLetter` runs when the player goes on to the letter.
function Shed.Enter(screen, stageId, onLetter)
    if visit ~= nil then
        return
    end
    local v = { screen = screen, stageId = stageId, onLetter = onLetter, loads = {}, waited = 0 }
    visit = v
    v.tick = function() Tick(v) end
    LuaManager.update:Add(v.tick)
    v.loads[#v.loads + 1] = ResourceManager.LoadAssetAsync(PAGE_PATH, GameObject,
        Loaded(v, "pageTemplate", PAGE_PATH))
    v.loads[#v.loads + 1] = ResourceManager.LoadAssetAsync(FILM_BUNDLE, FILM_NAME, BytesAsset,
        Loaded(v, "film", "film"))
    Logger.Log("[chapter2] to the shed")
end

--- Ends the visit: its bubbles, its page and its loads go; the stage stays with its owner.
function Shed.Leave()
    local v = visit
    if v == nil then
        return
    end
    visit = nil
    LuaManager.update:Remove(v.tick)
    if v.manager ~= nil and not v.manager:IsNull() then
        v.manager.onInteractableHit:Remove(v.onHit)
        v.manager:Close()
    end
    if v.lanternData ~= nil then
        v.lanternData:RemoveIntListener("Option", v.onAnswer)
    end
    if v.media ~= nil and not v.media:IsNull() then
        v.media.OnMedioPlayerEventDelegate = nil
        v.media:Close()
    end
    InteractHudManager.Close(HUD_CHANNEL)
    InteractHudManager.Clear()
    if v.page ~= nil and not v.page:IsNull() then
        Object.Destroy(v.page)
    end
    Release(v)
end

function Shed.IsOpen()
    return visit ~= nil
end

return Shed
