-- Chapter 2, "Paths of Moss": the wardrobe before the evening walk, then Joon's letter in the
-- shed. The second update brings this module and everything under assets/game/chapter2, so
-- the chapter list offers the chapter only once they are there (see `Chapter2.IsInstalled`).
--
--     require("chapter2").Open(function() --[[ the chapter is over ]] end)
--
-- The wardrobe: a cover flow of outfits (dragged, or moved by "BtnOutfitPrev" and
-- "BtnOutfitNext"), the chosen outfit's traits on a radar chart, a list of accessories with
-- their atlas icons (a tap puts one on or takes it off), and a slider that sets the quality
-- level, which the details and sparkles on the screen follow at once. "BtnWalk" goes out into
-- the garden (the stage `chapter2_walk`): dusk turns to night by a timed weather change while
-- the fireflies come out, and the pond reflects its lanterns, Mira and Joon (`chapter2.pond`).
-- "BtnShed" goes into the shed (chapter2shed.lua: its lantern, its bubbles, its film and its
-- mirror), whose "BtnLetter" goes on to the letter: a rich text with two icons and an underlined
-- link to its second page; "BtnRead" lights the lantern below it (`chapter2.lantern`: a tween
-- group with a particle track).
-- "BtnBack" or "BtnClose" close the chapter.
local lang = require("flow.lang")
local shed = require("chapter2shed")
local ui = require("flow.ui")
local lantern = require("chapter2.lantern")
local pond = require("chapter2.pond")

local Chapter2 = {}

local SCREEN_PATH = "assets/game/chapter2/ui/screen.template"
local ITEM_PATH = "assets/game/chapter2/ui/accessory.template"
local STRINGS_FOLDER = "assets/game/chapter2/strings"
-- The chapter's atlas: a sprite's id is this folder and its name, "<ART><name>.png".
local ART = "assets/game/chapter2/atlas/"

-- The outfits in the cover flow's order, with their traits (grace, warmth, calm, spark, moss)
-- from 0 to 1 for the radar chart.
local OUTFITS = {
    { id = "moss", traits = { 0.62, 0.55, 0.9, 0.4, 1.0 } },
    { id = "dusk", traits = { 0.95, 0.6, 0.72, 0.5, 0.3 } },
    { id = "rose", traits = { 0.8, 0.92, 0.42, 0.95, 0.22 } },
}
local ACCESSORIES = { "lantern", "ribbon", "leaf", "bell" }
-- The walk: its stage, the items it waits for, and the weathers that dusk turns into night by.
local WALK_STAGE = "chapter2_walk"
local WALK_ITEMS = { "garden", "camera", "mira", "fireflies", "pond", "joon" }
-- The characters whom the pond reflects.
local POND_FIGURES = { "mira", "joon" }
local DUSK = "assets/game/chapter2/walk/dusk.asset"
local NIGHT = "assets/game/chapter2/walk/night.asset"
local NIGHTFALL_SECONDS = 6
-- Frames to wait for the walk's stage before giving up.
local STAGE_FRAMES = 1200

local open -- The open chapter, or nil.

--- Whether the update that brings the chapter has been installed.
function Chapter2.IsInstalled()
    return BundleManager.GetLuaCode("chapter2") ~= ""
end

local function Release(c)
    for _, operation in ipairs(c.loads) do
        operation:Release()
    end
    c.loads = {}
end

-- Leaves the walk's weather behind: the blend into night stops, the sky goes and the fog and
-- weather lighting are switched off again, as the rest of the game has them.
local function ClearWeather(c)
    if c.weather == nil then
        return
    end
    RenderingPipelineGlobals.ChangeWeather(c.weather, 0)
    c.weather:Destory()
    c.weather = nil
    Shader.DisableKeyword("_ENABLE_WEATHER_LIGHTING")
    Shader.EnableKeyword("ZQ_DISABLE_FOG")
end

local function Finish(c)
    if c.finished then
        return
    end
    c.finished = true
    LuaManager.update:Remove(c.tick)
    shed.Leave()
    if c.stageId ~= -1 then
        StageManager.Delete(c.stageId)
        c.stageId = -1
    end
    ClearWeather(c)
    -- The dress-up system lets go of Mira's parts and pictures now, not when the collector
    -- comes by; she goes with the stage.
    if c.dress ~= nil then
        Object.Destroy(c.dress)
        c.dress = nil
    end
    if c.screen ~= nil and not c.screen:IsNull() then
        Object.Destroy(c.screen)
    end
    if c.itemPrefab ~= nil and not c.itemPrefab:IsNull() then
        Object.Destroy(c.itemPrefab)
    end
    if c.lantern ~= nil then
        lantern.Put(c.lantern)
    end
    Release(c)
    if open == c then
        open = nil
    end
    if c.onClosed ~= nil then
        c.onClosed()
    end
end

-- The wardrobe --------------------------------------------------------------------------------

local function ShowOutfit(c, index)
    local count = #OUTFITS
    index = ((index % count) + count) % count
    c.outfit = index
    local outfit = OUTFITS[index + 1]
    ui.Text(c.screen, "Wardrobe/OutfitName", "chapter2.outfit." .. outfit.id)
    c.chart:OnDataUpdate(outfit.traits)
end

-- Brings outfit `index` to the front of the cover flow, as a tap on its picture does.
local function MoveOutfit(c, index)
    local count = #OUTFITS
    index = ((index % count) + count) % count
    local view = c.flow.m_coverFlow
    view:StopDrag()
    view.m_layout.CurrentIndex = index
    view.m_CurrentIndex = index
    view.Dirty = true
    ShowOutfit(c, index)
end

local function ShowQuality(c, level)
    QualityLodManager.lod = level
    ui.Text(c.screen, "Wardrobe/QualityValue", "chapter2.quality." .. level)
end

local function FillAccessory(c, item, index)
    local id = ACCESSORIES[index + 1]
    local card = item.gameObject.transform:GetChild(0).gameObject
    card.name = "BtnAccessory" .. (index + 1)
    ui.Text(card, "Name", "chapter2.accessory." .. id)
    ui.Find(card, "Icon", UIImage).sprite = c.atlas and c.atlas:GetSprite("acc_" .. id)
    ui.Find(card, "Worn"):SetActive(c.worn[id] == true)
    item.UserIntData1 = index
    if not c.wired[card] then
        c.wired[card] = true
        ui.Button(card, nil, nil, function()
            local worn = ACCESSORIES[item.UserIntData1 + 1]
            c.worn[worn] = not c.worn[worn]
            ui.Find(card, "Worn"):SetActive(c.worn[worn])
            Logger.Log("[chapter2] " .. worn .. (c.worn[worn] and " on" or " off"))
        end)
    end
end

local function StartWardrobe(c)
    local flow = ui.Find(c.screen, "Wardrobe/OutfitStrip/Outfits", CoverFlowRoot)
    c.flow = flow
    c.chart = ui.Find(c.screen, "Wardrobe/Traits/Chart", UIRadarChart)
    local pictures = {}
    for i, outfit in ipairs(OUTFITS) do
        pictures[i] = ART .. "outfit_" .. outfit.id .. ".png"
    end
    flow.m_resid = pictures
    flow.m_numberOfCells = #OUTFITS
    flow.onClickDelegate = function(index) ShowOutfit(c, index) end
    flow.dragEndDelegate = function() ShowOutfit(c, flow.m_coverFlow.m_CurrentIndex) end
    ui.Button(c.screen, "Wardrobe/BtnOutfitPrev", nil, function() MoveOutfit(c, c.outfit - 1) end)
    ui.Button(c.screen, "Wardrobe/BtnOutfitNext", nil, function() MoveOutfit(c, c.outfit + 1) end)

    local slider = ui.Find(c.screen, "Wardrobe/QualitySlider", UISlider)
    slider.value = QualityLodManager.lod
    ShowQuality(c, math.tointeger(slider.value) or 1)
    slider.onValueChanged:Add(function(value)
        ShowQuality(c, math.tointeger(math.floor(value + 0.5)))
    end)
    ui.Button(c.screen, "Wardrobe/BtnWalk", nil, function() Chapter2.Walk() end)

    -- The cover flow and the list measure their rectangles: both start once laid out.
    ui.NextFrame(function()
        if c.finished then
            return
        end
        flow:RefillCells(false)
        ShowOutfit(c, 0)
        local list = ui.Find(c.screen, "Wardrobe/Accessories", LoopListView2)
        local conf = ItemPrefabConfData()
        conf.mItemPrefab = c.itemPrefab
        conf.mPadding = 6
        list.mItemPrefabDataList = { conf }
        list:InitListView(#ACCESSORIES, function(owner, index)
            if index < 0 or index >= #ACCESSORIES then
                return nil
            end
            local item = owner:NewListViewItem("AccessoryItem")
            FillAccessory(c, item, index)
            return item
        end)
    end)
end

-- The top bar's hint follows the page: the wardrobe's, the walk's, the letter's.
local function ShowHint(c, key)
    local hint = ui.Find(c.screen, "TopBar/Hint", UIText)
    if hint then
        hint.TextKey = key
        hint:UpdateTextKey(false)
    end
end

-- The walk ------------------------------------------------------------------------------------

local function Nightfall(c)
    local pending, dusk, night = 2, nil, nil
    local function loaded()
        pending = pending - 1
        if pending > 0 or c.finished or c.stageId == -1 then
            return
        end
        if dusk == nil or night == nil then
            Logger.LogError("[chapter2] the walk's weathers did not load")
            return
        end
        c.weather = dusk
        RenderingPipelineGlobals.ChangeWeather(dusk, 0)
        RenderingPipelineGlobals.ChangeWeather(night, NIGHTFALL_SECONDS)
        Logger.Log("[chapter2] dusk turns to night")
    end
    c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(DUSK, SRPWeatherProfile,
        function(profile) dusk = profile; loaded() end)
    c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(NIGHT, SRPWeatherProfile,
        function(profile) night = profile; loaded() end)
end

-- Dresses the walk's Mira from her parts in the outfit chosen in the wardrobe.
-- `onDressed` runs once she is dressed, or once dressing has failed (logged).
local function DressMira(c, onDressed)
    local mira = StageManager.GetKeyGameObject(c.stageId, "mira")
    require("chapter2_dress").Wear(mira, OUTFITS[c.outfit + 1].id, c.loads, function(dress)
        if c.finished then
            if dress ~= nil then
                Object.Destroy(dress)
            end
            return
        end
        c.dress = dress
        onDressed()
    end)
end

-- Each frame while the chapter is open: waits for the walk's stage, then lets night fall.
local function Tick(c)
    if c.stageId == -1 or c.walking then
        return
    end
    for _, key in ipairs(WALK_ITEMS) do
        if StageManager.GetKeyGameObject(c.stageId, key) == nil then
            c.waited = c.waited + 1
            if c.waited > STAGE_FRAMES then
                Logger.LogError("[chapter2] the stage " .. WALK_STAGE .. " has no item " .. key)
                Finish(c)
            end
            return
        end
    end
    c.walking = true
    Nightfall(c)
    -- The pond copies each figure's mesh, so Mira is reflected once she wears her outfit. The
    -- shed's door opens only then: the shed takes Mira inside, where she can no longer be dressed.
    DressMira(c, function()
        pond.Reflect(c.stageId, POND_FIGURES, c.loads)
        ui.Find(c.screen, "Walk/BtnShed"):SetActive(true)
    end)
end

--- Goes out from the wardrobe into the garden at dusk.
function Chapter2.Walk()
    local c = open
    if c == nil or c.screen == nil or c.stageId ~= -1 then
        return
    end
    c.stageId = StageManager.Create(WALK_STAGE, Vector3.zero, Vector3.zero)
    if c.stageId == -1 then
        Logger.LogError("[chapter2] the stage " .. WALK_STAGE .. " has no configuration")
        return
    end
    c.waited = 0
    ui.Find(c.screen, "Wardrobe"):SetActive(false)
    ui.Find(c.screen, "Background"):SetActive(false)
    ui.Find(c.screen, "Walk"):SetActive(true)
    ui.Find(c.screen, "Walk/BtnShed"):SetActive(false)
    ShowHint(c, "chapter2.hint.walk")
    Logger.Log("[chapter2] the walk begins")
end

-- The letter ----------------------------------------------------------------------------------

local function ShowPage(c, page)
    c.page = page
    ui.Text(c.screen, "Letter/Paper/Page", "chapter2.letter.page" .. page)
    ui.Find(c.screen, "Letter/Paper/Body", UIRichText).text = lang.T("chapter2.letter.text" .. page)
end

local function StartLetter(c)
    local body = ui.Find(c.screen, "Letter/Paper/Body", UIRichText)
    body.clickHandler = function(event, args)
        if event == "page" then
            ShowPage(c, tonumber(args) or 1)
        end
    end
    -- The lantern's effect plays into the glow's picture as it lights.
    local glow = ui.Find(c.screen, "Letter/Paper/Lantern/Glow")
    c.lantern = lantern.New(c.loads)
    ui.Button(c.screen, "Letter/BtnRead", nil, function()
        if not glow.activeSelf then
            lantern.Light(c.lantern, glow)
            AudioPlayManager.Play(AudioPlayType.UI_SFX, "UI_OPEN_PANEL")
            Logger.Log("[chapter2] the lantern is lit")
        end
    end)
    ui.Button(c.screen, "Letter/BtnBack", nil, function() Chapter2.Close() end)
end

local function ShowScreen(c, template, item)
    if template == nil or item == nil then
        Logger.LogError("[chapter2] the screen " .. SCREEN_PATH .. " did not load")
        Finish(c)
        return
    end
    c.screen = Object.Instantiate(template)
    c.screen.name = "ScreenChapter2"
    c.itemPrefab = Object.Instantiate(item, c.screen.transform)
    c.itemPrefab.name = "AccessoryItem"
    c.itemPrefab:SetActive(false)
    ui.Button(c.screen, "BtnClose", nil, function() Chapter2.Close() end)
    ui.Button(c.screen, "Walk/BtnShed", nil, function() Chapter2.EnterShed() end)
    StartWardrobe(c)
    StartLetter(c)
    Logger.Log("[chapter2] the wardrobe shows " .. #OUTFITS .. " outfits")
end

--- Opens the chapter; `onClosed` (optional) is called once it has closed again.
function Chapter2.Open(onClosed)
    if open ~= nil then
        error("[chapter2] the chapter is already open", 0)
    end
    local c = { onClosed = onClosed, loads = {}, worn = {}, wired = {}, outfit = 0, page = 1,
        stageId = -1, waited = 0 }
    c.tick = function() Tick(c) end
    open = c
    LuaManager.update:Add(c.tick)
    Strings.Reload(function()
        if c.finished then
            return
        end
        c.loads[#c.loads + 1] = lang.Merge(STRINGS_FOLDER, "chapter2", function()
            if c.finished then
                return
            end
            local pending, template, item = 3, nil, nil
            local function loaded()
                pending = pending - 1
                if pending == 0 and not c.finished then
                    ShowScreen(c, template, item)
                end
            end
            c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(SCREEN_PATH, GameObject,
                function(made) template = made; loaded() end)
            c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(ITEM_PATH, GameObject,
                function(made) item = made; loaded() end)
            c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(ART .. "atlas.asset", Atlas,
                function(atlas)
                    c.atlas = atlas
                    if atlas == nil then
                        Logger.LogError("[chapter2] the chapter's pictures did not load")
                    end
                    loaded()
                end)
        end)
    end)
end

--- Goes on from the walk into the shed (chapter2shed.lua), which stands in the walk's stage.
function Chapter2.EnterShed()
    local c = open
    if c == nil or c.screen == nil or c.stageId == -1 or shed.IsOpen() then
        return
    end
    ui.Find(c.screen, "Walk"):SetActive(false)
    shed.Enter(c.screen, c.stageId, function() Chapter2.ShowLetter() end)
end

--- Goes on to Joon's letter, found in the shed.
function Chapter2.ShowLetter()
    local c = open
    if c == nil or c.screen == nil then
        return
    end
    shed.Leave()
    if c.stageId ~= -1 then
        StageManager.Delete(c.stageId)
        c.stageId = -1
    end
    ClearWeather(c)
    ui.Find(c.screen, "Wardrobe"):SetActive(false)
    ui.Find(c.screen, "Walk"):SetActive(false)
    ui.Find(c.screen, "Background"):SetActive(true)
    ui.Find(c.screen, "Letter"):SetActive(true)
    ShowHint(c, "chapter2.hint.letter")
    ShowPage(c, 1)
    Logger.Log("[chapter2] the letter opens")
end

function Chapter2.Close()
    if open ~= nil then
        Finish(open)
    end
end

function Chapter2.IsOpen()
    return open ~= nil
end

return Chapter2
