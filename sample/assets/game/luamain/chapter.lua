-- A chapter of the story: the garden stage, the chapter's timeline (camera shots, the two
-- characters' animation, the music, the dialogue with its choice, the lantern counter) and the
-- screen over it with skip and close.
--
--     require("chapter").Open(1, function() --[[ the chapter is over ]] end)
--
-- The chapter closes by itself when its timeline ends (a few seconds after the last line, on
-- the lit garden), or on "BtnClose". Closing stops the play, clears the dialogue and the camera
-- rigs, sends the stage back to its pool, destroys the screen and only then calls `onClosed`.
local Chapter = {}

local SCREEN_PATH = "assets/game/chapter/ui/screen.template"
local ORBIT_PATH = "assets/game/chapter/rigs/orbit.template"
local STRINGS_FOLDER = "assets/game/chapter/strings"
local STAGE_KEY = "chapter_garden"
-- The timelines of the chapters that have content, by chapter id.
local TIMELINES = {
    [1] = "assets/game/chapter/timelines/chapter1.template",
}
-- The stage items the timeline works with, by the key the play's data gives them.
local ACTORS = { Mira = "mira", Joon = "joon" }
-- Joon's lantern, which the timeline lights again.
local JOON_FLAME = "Hips/Spine/UpperArm.L/LowerArm.L/Lantern/Flame"
-- The camera manager's group of the chapter's rigs; the rig the orbit control drives.
local RIG_GROUP = 1
local ORBIT_RIG = "Wide"
-- Frames to wait for the stage's items before giving up.
local STAGE_FRAMES = 1200

local open -- The open chapter, or nil.

local function Fail(message)
    error("[chapter] " .. message, 0)
end

local function Find(root, path)
    local found = root.transform:Find(path)
    if found == nil then
        Fail(string.format("the screen has no %q", path))
    end
    return found.gameObject
end

local function Release(c)
    for _, operation in ipairs(c.loads) do
        operation:Release()
    end
    c.loads = {}
end

--- Tears the chapter down and tells the caller. Safe at any step of opening.
local function Finish(c)
    if c.finished then
        return
    end
    c.finished = true
    LuaManager.update:Remove(c.tick)
    if c.playId ~= -1 then
        local id = c.playId
        c.playId = -1
        PlayableManager.Stop(id)
    end
    DialogueUIManager.Clear()
    CameraManager.ClearAll()
    if c.stageId ~= -1 then
        StageManager.Delete(c.stageId)
    end
    if c.screen ~= nil then
        Object.Destroy(c.screen)
    end
    Release(c)
    if open == c then
        open = nil
    end
    if c.onClosed ~= nil then
        c.onClosed()
    end
end

--- Gives up on opening: everything made so far goes, the caller hears of it, and the reason is
--- logged as the error.
local function Abandon(c, message)
    Finish(c)
    Fail(message)
end

local function StartPlay(c)
    local camera = StageManager.GetKeyGameObject(c.stageId, "camera")
    CameraManager.SetCamera(camera:GetComponent(Camera))
    DialogueUIManager.SetUIParent(Find(c.screen, "DialogueRoot").transform)
    c.playId = PlayableManager.Play(c.timeline, false)
    if c.playId == -1 then
        Abandon(c, "the timeline " .. c.timeline .. " does not play")
    end
    local data = PlayableManager.GetDataFromID(c.playId)
    for key, item in pairs(ACTORS) do
        data:SetGameObject(key, StageManager.GetKeyGameObject(c.stageId, item))
    end
    data:SetGameObject("Counter", Find(c.screen, "Counter"))
    data:SetGameObject("EndCard", Find(c.screen, "EndCard"))
    local flame = StageManager.GetKeyGameObject(c.stageId, "joon").transform:Find(JOON_FLAME)
    if flame ~= nil then
        data:SetGameObject("JoonFlame", flame.gameObject)
    end
    -- The play deletes itself at the timeline's end; a stop asked by a close ends the same way.
    PlayableManager.SetStopCallback(c.playId, function()
        c.playId = -1
        Finish(c)
    end)
end

--- Each frame while the chapter is open: waits for the stage, starts the play, and hands the
--- orbit control to the wide rig the first time it shows.
local function Tick(c)
    if c.playId == -1 then
        if c.screen == nil or c.stageId == -1 then
            return
        end
        for _, key in ipairs({ "garden", "camera", "mira", "joon", "focus" }) do
            if StageManager.GetKeyGameObject(c.stageId, key) == nil then
                c.waited = c.waited + 1
                if c.waited > STAGE_FRAMES then
                    Abandon(c, "the stage " .. STAGE_KEY .. " has no item " .. key)
                end
                return
            end
        end
        StartPlay(c)
        return
    end
    -- A line left by a skip keeps holding the play; past the last line nothing would let go.
    if c.skipFrames ~= nil then
        c.skipFrames = c.skipFrames - 1
        if c.skipFrames <= 0 then
            c.skipFrames = nil
            if DialogueUIManager.GetCurrentData() == nil then
                DialogueUIManager.EndWait()
            end
        end
    end
    if not c.orbiting then
        local rig = CameraManager.GetPrefabCameraGameObject(
            CameraManager.GetPrefabGroupCurInstance(RIG_GROUP))
        if rig ~= nil and rig.name == ORBIT_RIG then
            local focus = StageManager.GetKeyGameObject(c.stageId, "focus")
            CameraManager.EnableControl(ORBIT_PATH, rig, focus)
            c.orbiting = true
        end
    end
end

local function ShowScreen(c, template)
    if template == nil then
        Abandon(c, "the screen " .. SCREEN_PATH .. " did not load")
    end
    c.screen = Object.Instantiate(template)
    c.screen.name = "ScreenChapter"
    Find(c.screen, "BtnSkip"):GetComponent(Button).onClick:Add(function()
        if c.playId ~= -1 and PlayableManager.Skip(c.playId) then
            c.skipFrames = 2
        end
    end)
    Find(c.screen, "BtnClose"):GetComponent(Button).onClick:Add(function()
        Chapter.Close()
    end)
    c.stageId = StageManager.Create(STAGE_KEY, Vector3.zero, Vector3.zero)
    if c.stageId == -1 then
        Abandon(c, "the stage " .. STAGE_KEY .. " has no configuration")
    end
end

--- Opens chapter `chapterId`; `onClosed` (optional) is called once it has closed again.
function Chapter.Open(chapterId, onClosed)
    if open ~= nil then
        Fail("chapter " .. tostring(open.id) .. " is already open")
    end
    local timeline = TIMELINES[chapterId]
    if timeline == nil then
        Fail("chapter " .. tostring(chapterId) .. " has no content")
    end
    local c = {
        id = chapterId, timeline = timeline, onClosed = onClosed, loads = {},
        playId = -1, stageId = -1, waited = 0,
    }
    c.tick = function() Tick(c) end
    open = c
    LuaManager.update:Add(c.tick)
    -- The chapter's texts (chapter/strings/chapter_<locale>) join the shared table before its
    -- screen shows.
    Strings.Reload(function()
        if c.finished then
            return
        end
        c.loads[#c.loads + 1] = require("flow.lang").Merge(STRINGS_FOLDER, "chapter", function()
            if c.finished then
                return
            end
            local function shown(template)
                if not c.finished then
                    ShowScreen(c, template)
                end
            end
            c.loads[#c.loads + 1] = ResourceManager.LoadAssetAsync(SCREEN_PATH, GameObject, shown)
        end)
    end)
end

--- Closes the open chapter: at once while it is still opening, else once its play has stopped.
function Chapter.Close()
    local c = open
    if c == nil or c.finished then
        return
    end
    if c.playId ~= -1 and PlayableManager.IsPlaying(c.playId) then
        if not c.closing then
            c.closing = true
            PlayableManager.Stop(c.playId)
        end
        return
    end
    Finish(c)
end

--- Whether a chapter is open (or opening, or closing).
function Chapter.IsOpen()
    return open ~= nil
end

return Chapter
