-- The sample playing itself, for `vantor-player --autoplay DIR`: every screen of the main road
-- is reached by taps on its objects, by name, and pictured once it has settled. The player runs
-- these steps in a Lua state of their own, from the first frame on; each helper waits until
-- its work is done (see sample/README.md for the names that the screens carry).

-- Frames for an entrance animation or a camera blend to settle before a picture.
local SETTLE = 40

local function shown(name)
    return Autoplay.IsShown(name)
end

local function any(...)
    local names = {...}
    return function()
        for _, name in ipairs(names) do
            if shown(name) then
                return name
            end
        end
        return nil
    end
end

-- 1. The start-up: the shell's privacy panel on a first start, the patch update with its
-- progress bar, and the login panel of the standalone SDK.
WaitUntil("the privacy panel or the game", any("PrivacyAgreement", "ScreenPatch",
    "SimpleLoginPanel", "ScreenServers"), 60)
if shown("PrivacyAgreement") then
    Frames(SETTLE)
    Capture("privacy")
    Tap("Agree")
end
WaitUntil("the patch update, the login or the servers", any("ScreenPatch", "SimpleLoginPanel",
    "ScreenServers"), 60)
if shown("ScreenPatch") then
    Frames(10)
    Capture("patch")
end
WaitUntil("the login or the servers", any("SimpleLoginPanel", "ScreenServers"), 120)
if shown("SimpleLoginPanel") then
    Frames(SETTLE)
    Capture("login")
    Tap("Passport")
    Type("keeper@lantern.test")
    Tap("Password")
    Type("lantern-keeper")
    Tap("Login")
    WaitGone("SimpleLoginPanel", 60)
end

-- 2. The server list, then the chapter list on the recycling list view.
WaitShown("ScreenServers", 60)
Frames(SETTLE)
Capture("servers")
Tap("BtnServer1")
WaitShown("ScreenChapters", 60)
Frames(SETTLE)
Capture("chapters")
if Autoplay.randomFrames > 0 then
    -- Random touches from the chapter list on, wherever they lead: nothing may crash or log
    -- an error.
    Scatter(Autoplay.randomFrames)
    return
end
if shown("BtnChapter2") then
    -- A locked chapter says so and stays on the list.
    Tap("BtnChapter2")
    Frames(SETTLE)
    Capture("locked")
end

-- 3. The chapter: the stage and its dialogue, a drag to orbit, the choice, skip and close.
Tap("BtnChapter1")
WaitShown("ScreenChapter", 60)
WaitShown("DialogueBox", 60)
Frames(SETTLE)
Capture("chapter")
local width, height = Screen.width, Screen.height
Drag(Vector2(width * 0.3, height * 0.6), Vector2(width * 0.7, height * 0.6), 30)
Frames(SETTLE)
Capture("orbit")
WaitShown("BtnChoiceA", 120)
Capture("choice")
Tap("BtnChoiceA")
Frames(SETTLE * 2)
Capture("branch")
if shown("BtnSkip") then
    Tap("BtnSkip")
end
WaitShown("BtnClose", 120)
Frames(SETTLE)
Capture("end")
Tap("BtnClose")

-- 4. Back to the list.
WaitGone("ScreenChapter", 30)
WaitShown("ScreenChapters", 30)
Frames(SETTLE)
Capture("back")
