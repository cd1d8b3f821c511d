-- Keeps a picture of the sample's update screen (VANTOR_PICTURE names it), waits for the update
-- to end (the login panel follows it) and prints the screen's title as the player sees it.
local pictures = os.getenv("VANTOR_PICTURES") or "."

local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say, await = steps.say, steps.await

local screen = await("ScreenPatch")
local title = screen.transform:Find("Title").gameObject:GetComponent(UIText)
for _ = 1, 3 do
    coroutine.yield()
end
ScreenCapture.CaptureScreenshot(pictures .. "/" .. (os.getenv("VANTOR_PICTURE") or "update") .. ".png")
await("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
say("title: " .. title.text)
