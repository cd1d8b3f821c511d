-- The chapter list on "ScreenChapters": a recycling list of chapter cards with their pictures
-- from the chapter atlas, which come in one after another. Chapter 1 opens; the others are
-- locked and say so.
local ui = require("flow.ui")

local chapters = {}

-- The chapter pictures: sprites of one atlas, by name.
local ATLAS = "assets/game/art/chapters/chapters.asset"
local CHAPTERS = {
    {id = 1, picture = "chapter1", open = true},
    {id = 2, picture = "chapter2", open = false},
    {id = 3, picture = "chapter3", open = false},
    {id = 4, picture = "chapter4", open = false},
}

-- Opens a chapter through the chapter module; `back` runs when it has closed.
local function openChapter(id, back)
    local ok, module = pcall(require, "chapter")
    if not ok or type(module) ~= "table" or type(module.Open) ~= "function" then
        Logger.LogError("[flow] the chapter module cannot be loaded: " .. tostring(module))
        ui.Toast("flow.chapter.missing")
        return false
    end
    local opened, failure = pcall(module.Open, id, back)
    if not opened then
        Logger.LogError("[flow] chapter " .. id .. " did not open: " .. tostring(failure))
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

-- Shows the list; it stays until the game ends, hidden while a chapter is open.
function chapters.Show()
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
    screen:SetActive(false)
    ui.CloseToast()
    ui.Music(false)
    local function back()
        ui.Music(true)
        if screen and not screen:IsNull() then
            screen:SetActive(true)
        end
    end
    local opened = openChapter(chapter.id, function()
        Logger.Log("[flow] chapter " .. chapter.id .. " closed")
        back()
    end)
    if not opened then
        back()
    end
end

return chapters
