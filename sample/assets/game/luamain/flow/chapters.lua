-- The chapter list on "ScreenChapters": a recycling list of chapter cards with their pictures
-- from the chapter atlas, which come in one after another. Chapter 1 opens, and chapter 2 once
-- the update that brings it is installed; the others are locked and say so. A chapter that an
-- update has just brought wears a red dot until it has been played, and on first sight a guide
-- darkens the list but for a hole over its card. Both marks outlive the game (flow.progress).
local progress = require("flow.progress")
local ui = require("flow.ui")

local chapters = {}

-- The chapter pictures: sprites of one atlas, by name.
local ATLAS = "assets/game/art/chapters/chapters.asset"
local CHAPTERS = {
    {id = 1, picture = "chapter1", open = true},
    {id = 2, picture = "chapter2", open = false, module = "chapter2"},
    {id = 3, picture = "chapter3", open = false},
    {id = 4, picture = "chapter4", open = false},
}
local GUIDE = "assets/game/ui/guide.template"

-- The red dot of a chapter that an update brought, by its badge id.
local function badgeId(chapter)
    return "flow.chapter." .. chapter.id .. ".new"
end

-- The guide's name for the card of a chapter.
local function guideId(chapter)
    return "flow.chapter." .. chapter.id .. ".card"
end

-- The marks kept across runs: a chapter played, the guide seen.
local function playedKey(chapter)
    return "chapter." .. chapter.id .. ".played"
end
local GUIDED_KEY = "guide.chapters.seen"

-- Chapters whose update has been installed open; those that were so brought stay new (with the
-- red dot) until played, and the guide points at the first of them once.
local function refreshOpen()
    for _, chapter in ipairs(CHAPTERS) do
        if chapter.module then
            chapter.open = BundleManager.GetLuaCode(chapter.module) ~= ""
            chapter.new = chapter.open and not progress.Get(playedKey(chapter))
        end
    end
end

-- Opens a chapter through its module (the first chapter's `chapter`, which plays it by id, or
-- its own); `back` runs when it has closed.
local function openChapter(chapter, back)
    local ok, module = pcall(require, chapter.module or "chapter")
    if not ok or type(module) ~= "table" or type(module.Open) ~= "function" then
        Logger.LogError("[flow] the chapter module cannot be loaded: " .. tostring(module))
        ui.Toast("flow.chapter.missing")
        return false
    end
    local opened, failure
    if chapter.module then
        opened, failure = pcall(module.Open, back)
    else
        opened, failure = pcall(module.Open, chapter.id, back)
    end
    if not opened then
        Logger.LogError("[flow] chapter " .. chapter.id .. " did not open: " .. tostring(failure))
        ui.Toast("flow.chapter.missing")
        return false
    end
    return true
end

-- Fills the card of `item` with chapter `index` (from 0); the card is the item's button,
-- named "BtnChapter<N>" for the chapter it shows.
local function fill(item, index, wired, atlas)
    local chapter = CHAPTERS[index + 1]
    local card = item.gameObject.transform:GetChild(0).gameObject
    card.name = "BtnChapter" .. chapter.id
    ui.Text(card, "Number", "flow.chapter.label", chapter.id)
    ui.Text(card, "Name", "flow.chapter." .. chapter.id .. ".name")
    ui.Text(card, "Lock/Badge/Label", "flow.chapter.locked")
    ui.Text(card, "Play/Label", "flow.chapter.play")
    ui.Find(card, "Lock"):SetActive(not chapter.open)
    ui.Find(card, "Play"):SetActive(chapter.open)
    local dot = ui.Find(card, "NewDot")
    dot:GetComponent(RedDotTarget):SetID(badgeId(chapter))
    dot:SetActive(chapter.new == true)
    if chapter.new then
        GuideManager.AddIDGameObject(guideId(chapter), card)
    end
    local picture = ui.Find(card, "Picture", UIImage)
    local sprite = atlas and atlas:GetSprite(chapter.picture)
    if sprite then
        picture.sprite = sprite
        -- A locked chapter's picture lies in the dark.
        picture.color = chapter.open and Color(1, 1, 1, 1) or Color(0.42, 0.45, 0.55, 1)
    end
    item.UserIntData1 = index
    if not wired[card] then
        wired[card] = true
        card:GetComponent(UIButton).onClick:Add(function()
            local ok, failure = pcall(chapters.Tap, item.UserIntData1)
            if not ok then
                Logger.LogError("[flow] chapter button: " .. tostring(failure))
            end
        end)
    end
end

local screen
local guide -- {screen, close} while the guide shows

local function closeGuide()
    if guide then
        guide.close()
        guide = nil
    end
end

-- Darkens the list but for a hole over the card of the first new chapter: only a press inside
-- the hole goes through, and it closes the guide.
local function showGuide()
    local card
    for _, chapter in ipairs(CHAPTERS) do
        if chapter.new then
            card = GuideManager.GetGameObject(guideId(chapter))
            break
        end
    end
    if progress.Get(GUIDED_KEY) or not card or card:IsNull() then
        return
    end
    progress.Set(GUIDED_KEY, true)
    ui.Open(GUIDE, "Guide", function(made, close)
        if not made then
            return
        end
        guide = {screen = made, close = close}
        ui.Find(made, "Hole", HoleImage):SetTarget(card:GetComponent(RectTransform))
        ui.Text(made, "Hint/Text", "flow.guide.new")
    end)
end

-- Shows the list; it stays until the game ends, hidden while a chapter is open.
function chapters.Show()
    refreshOpen()
    ui.Open("assets/game/ui/chapters.template", "ScreenChapters", function(made)
        if not made then
            return
        end
        screen = made
        ui.Text(screen, "Header/Title", "flow.chapters.title")
        ui.Text(screen, "Header/Subtitle", "flow.title")
        local atlas
        local pending = 2
        local template
        local function ready()
            pending = pending - 1
            if pending > 0 then
                return
            end
            if not template then
                Logger.LogError("[flow] the chapter card template did not load")
                return
            end
            local list = ui.Find(screen, "List", LoopListView2)
            local prefab = Object.Instantiate(template, screen.transform)
            prefab.name = "ChapterItem"
            prefab:SetActive(false)
            local conf = ItemPrefabConfData()
            conf.mItemPrefab = prefab
            conf.mPadding = 24
            list.mItemPrefabDataList = {conf}
            local wired = {}
            -- The list measures its viewport: it starts once the screen has been laid out.
            ui.NextFrame(function()
                list:InitListView(#CHAPTERS, function(owner, index)
                    if index < 0 or index >= #CHAPTERS then
                        return nil
                    end
                    local item = owner:NewListViewItem("ChapterItem")
                    fill(item, index, wired, atlas)
                    return item
                end)
                Logger.Log("[flow] the chapter list shows " .. #CHAPTERS .. " chapters")
                -- The cards come in one by one: the guide waits for the list to settle.
                ui.NextFrame(showGuide)
            end)
        end
        ResourceManager.LoadAssetAsync("assets/game/ui/chapteritem.template", GameObject,
                                       function(loaded)
            template = loaded
            ready()
        end)
        ResourceManager.LoadAssetAsync(ATLAS, Atlas, function(loaded)
            atlas = loaded
            if not atlas then
                Logger.LogError("[flow] the chapter pictures " .. ATLAS .. " did not load")
            end
            ready()
        end)
    end)
end

-- A tap on the card of list index `index`.
function chapters.Tap(index)
    local chapter = CHAPTERS[index + 1]
    if not chapter then
        return
    end
    if not chapter.open then
        Logger.Log("[flow] chapter " .. chapter.id .. " is locked")
        ui.Toast("flow.chapter.locked.toast")
        return
    end
    Logger.Log("[flow] chapter " .. chapter.id .. " opens")
    closeGuide()
    screen:SetActive(false)
    ui.CloseToast()
    ui.Music(false)
    local function back()
        ui.Music(true)
        if screen and not screen:IsNull() then
            screen:SetActive(true)
        end
    end
    local opened = openChapter(chapter, function()
        Logger.Log("[flow] chapter " .. chapter.id .. " closed")
        if chapter.new then
            progress.Set(playedKey(chapter), true)
            chapter.new = false
            local dot = RedDotManager.GetGameObject(badgeId(chapter))
            if dot and not dot:IsNull() then
                dot:SetActive(false)
            end
        end
        back()
    end)
    if not opened then
        back()
    end
end

return chapters
