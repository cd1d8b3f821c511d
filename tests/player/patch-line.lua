-- Keeps a picture of the sample's update screen (VANTOR_PICTURE names it), waits for the update
-- to end (the login panel follows it) and prints the screen's title as the player sees it.
local pictures = os.getenv("VANTOR_PICTURES") or "."

local function say(text)
    print(text)
    io.stdout:flush()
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

local screen = await("ScreenPatch")
local title = screen.transform:Find("Title").gameObject:GetComponent(UIText)
for _ = 1, 3 do
    coroutine.yield()
end
ScreenCapture.CaptureScreenshot(pictures .. "/" .. (os.getenv("VANTOR_PICTURE") or "update") .. ".png")
await("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
say("title: " .. title.text)
