-- The chapter list on "ScreenChapters": a recycling list of chapter cards with their pictures
-- from the chapter atlas, which come in one after another. Chapter 1 opens; the others are
-- locked and say so.
local ui = require("flow.ui")

local chapters = {}

local ATLAS = "assets/game/art/chapters/"
local CHAPTERS = {
    {id = 1, picture = ATLAS .. "chapter1.png", open = true},
    {id = 2, picture = ATLAS .. "chapter2.png", open = false},
    {id = 3, picture = ATLAS .. "chapter3.png", open = false},
    {id = 4, picture = ATLAS .. "chapter4.png", open = false},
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
local function fill(item, index, wired)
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
    picture:SetResID(chapter.picture, false, true, true)
    picture.Gray = not chapter.open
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
        ResourceManager.LoadAssetAsync("assets/game/ui/chapteritem.template", GameObject,
                                       function(template)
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
                    fill(item, index, wired)
                    return item
                end)
                Logger.Log("[flow] the chapter list shows " .. #CHAPTERS .. " chapters")
            end)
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
    local opened = openChapter(chapter.id, function()
        Logger.Log("[flow] chapter " .. chapter.id .. " closed")
        if screen and not screen:IsNull() then
            screen:SetActive(true)
        end
    end)
    if not opened then
        screen:SetActive(true)
    end
end

return chapters
