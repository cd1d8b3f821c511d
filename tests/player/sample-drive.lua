-- Plays the sample's front end as a player does, by pointer events on its buttons: the patch
-- update, the login panel, the server list and the chapter list, where a locked chapter is
-- tapped and chapter 1 is opened and closed again. Writes a picture of each screen into VANTOR_PICTURES and ends the run there.
local pictures = os.getenv("VANTOR_PICTURES") or "."

local function say(text)
    print(text)
    io.stdout:flush()
end

local function frames(count)
    for _ = 1, count do
        coroutine.yield()
    end
end

-- The active object of one of the names, once it shows (at most about twenty seconds).
local function await(...)
    local names = {...}
    for _ = 1, 1200 do
        for _, name in ipairs(names) do
            local found = GameObject.Find(name)
            if found and found.activeInHierarchy then
                return found
            end
        end
        coroutine.yield()
    end
    error("no " .. table.concat(names, " or ") .. " on screen")
end

local function click(object)
    local data = PointerEventData(EventSystem.current)
    data.button = PointerEventData.InputButton.Left
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerDownHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerUpHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerClickHandler)
    say("tapped " .. object.name)
end

local function picture(name)
    ScreenCapture.CaptureScreenshot(pictures .. "/" .. name .. ".png")
    coroutine.yield()
    say("picture " .. name)
end

local patch = await("ScreenPatch")
say("screen " .. patch.name)
frames(2)
picture("patch")

-- The standalone SDK's login panel: an account of this machine's own.
local panel = await("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
frames(2)
local card = panel.transform:Find("Card")
card:Find("Passport").gameObject:GetComponent(UIInputField).text = "mira"
card:Find("Password").gameObject:GetComponent(UIInputField).text = "lantern"
picture("login")
click(card:Find("Login").gameObject)

local servers = await("ScreenServers")
say("screen " .. servers.name)
frames(10)
picture("servers")
click(await("BtnServer1"))

local chapters = await("ScreenChapters")
say("screen " .. chapters.name)
await("BtnChapter1")
frames(3)
picture("chapters-entering")
frames(60)
picture("chapters")
click(await("BtnChapter2"))
await("Toast")
frames(20)
picture("locked")

-- Chapter 1 opens over the hidden list, and closing it brings the list back.
click(await("BtnChapter1"))
await("ScreenChapter")
frames(30)
picture("chapter")
click(await("BtnClose"))
await("ScreenChapters")
frames(5)
picture("back")
say("reached the chapter list")
