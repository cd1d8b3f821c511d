-- Waits on the sample's update screen until the update has ended in a failure (its retry shows),
-- says what the screen says about it, keeps its picture in VANTOR_PICTURES as "refused" and
-- ends the run.
local pictures = os.getenv("VANTOR_PICTURES") or "."

local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say, frames, await = steps.say, steps.frames, steps.await

await("ScreenPatch")
await("BtnRetry")
frames(2)
local detail = GameObject.Find("Detail")
local text = detail and detail:GetComponent(Text)
say("detail: " .. (text and text.text or "(none)"))
ScreenCapture.CaptureScreenshot(pictures .. "/refused.png")
coroutine.yield()
say("picture refused")
Application.Quit()
