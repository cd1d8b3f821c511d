-- Plays the sample's front end as a player does, by pointer events on its buttons: the patch
-- update, the login panel, the server list and the chapter list, where chapter 2 is opened
-- through the guide's hole and closed, a locked chapter is tapped and chapter 1 is opened and
-- closed again. Writes a picture of each screen into
-- VANTOR_PICTURES and ends the run there.
local pictures = os.getenv("VANTOR_PICTURES") or "."

local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say, frames, await, tap = steps.say, steps.frames, steps.await, steps.tap

local function picture(name)
    ScreenCapture.CaptureScreenshot(pictures .. "/" .. name .. ".png")
    coroutine.yield()
    say("picture " .. name)
end

local patch = await("ScreenPatch")
say("screen " .. patch.name)
-- With VANTOR_RESTORE="FROM:TO" the patch list is missing at first: once the update has
-- failed, the list comes back (FROM is renamed to TO) and a tap on the retry goes on.
local restore = os.getenv("VANTOR_RESTORE")
if restore then
    local retry = await("BtnRetry")
    frames(2)
    picture("patch-failed")
    local from, to = restore:match("^(.-):(.*)$")
    assert(os.rename(from, to))
    tap(retry)
end
frames(2)
picture("patch")

-- The standalone SDK's login panel: an account of this machine's own.
local panel = await("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
frames(2)
local card = panel.transform:Find("Card")
card:Find("Passport").gameObject:GetComponent(UIInputField).text = "mira"
card:Find("Password").gameObject:GetComponent(UIInputField).text = "lantern"
picture("login")
tap(card:Find("Login").gameObject)

local servers = await("ScreenServers")
say("screen " .. servers.name)
frames(10)
picture("servers")
tap(await("BtnServer1"))

local chapters = await("ScreenChapters")
say("screen " .. chapters.name)
await("BtnChapter1")
frames(3)
picture("chapters-entering")
frames(60)
picture("chapters")
-- The second patch brought chapter 2: the guide points at its card, and a press through the
-- hole opens it; closing it brings the list back. With VANTOR_RETURNING set, the game starts
-- again after that: the chapter was played and the guide seen, so neither its badge nor the
-- guide comes back.
if os.getenv("VANTOR_RETURNING") then
    frames(30)
    local guide = GameObject.Find("Guide")
    assert(not (guide and guide.activeInHierarchy), "the guide came back on a second start")
    local dot = await("BtnChapter2").transform:Find("NewDot")
    assert(dot and not dot.gameObject.activeSelf, "chapter 2's badge came back on a second start")
    say("no guide and no badge again")
else
    await("Guide")
end
tap(await("BtnChapter2"))
await("ScreenChapter2")
frames(30)
picture("chapter2")
tap(await("BtnClose"))
await("ScreenChapters")
frames(5)
tap(await("BtnChapter3"))
await("Toast")
frames(20)
picture("locked")

-- Chapter 1 opens over the hidden list, and closing it brings the list back.
tap(await("BtnChapter1"))
await("ScreenChapter")
frames(30)
picture("chapter")
tap(await("BtnClose"))
await("ScreenChapters")
frames(5)
picture("back")
say("reached the chapter list")
