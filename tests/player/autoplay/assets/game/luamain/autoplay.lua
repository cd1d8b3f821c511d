-- Agrees to the privacy panel, taps the button and waits for the second screen. With
-- VANTOR_FIXTURE_ENDLESS set, the steps wait for a screen that never comes; with
-- --autoplay-random, random touches follow the first screen.
Tap("Agree", 60)
WaitShown("ScreenFirst", 60)
Capture("first")
if Autoplay.randomFrames > 0 then
    Scatter(Autoplay.randomFrames)
    return
end
Tap("BtnGo")
if os.getenv("VANTOR_FIXTURE_ENDLESS") then
    while true do
        coroutine.yield()
    end
end
WaitShown("ScreenSecond")
Capture("second")
