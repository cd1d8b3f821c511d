-- Plays the sample from its update screen to the first line of chapter 1, by pointer events on
-- its buttons, and prints that line as the player sees it once it has typed out. Keeps a picture
-- of the update screen and of the line, named after VANTOR_PICTURE.
local pictures = os.getenv("VANTOR_PICTURES") or "."
local name = os.getenv("VANTOR_PICTURE") or "run"

local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say, frames, await, tap = steps.say, steps.frames, steps.await, steps.tap

await("ScreenPatch")
frames(3)
ScreenCapture.CaptureScreenshot(pictures .. "/" .. name .. "-update.png")

local panel = await("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
frames(2)
local card = panel.transform:Find("Card")
card:Find("Passport").gameObject:GetComponent(UIInputField).text = "mira"
card:Find("Password").gameObject:GetComponent(UIInputField).text = "lantern"
tap(card:Find("Login").gameObject)

if await("ScreenServers", "ScreenChapters").name == "ScreenServers" then
    tap(await("BtnServer1"))
end
await("ScreenChapters")
local chapter = await("BtnChapter1")
frames(60) -- The list's entrance animation.
tap(chapter)

-- The first line types itself out.
local content = await("Content")
local writer = content:GetComponent(BindStringToText)
for _ = 1, 1200 do
    if writer.typeWriteState ~= 0 then
        break
    end
    coroutine.yield()
end
ScreenCapture.CaptureScreenshot(pictures .. "/" .. name .. "-line.png")
coroutine.yield()
say("line: " .. content:GetComponent(Text).text)
