-- Reports what the player's window hears, one line a change, for window-xvfb.sh.
local function say(text)
    print(text)
    io.stdout:flush()
end

local width, height = Screen.width, Screen.height
say(("ready %dx%d"):format(width, height))
while true do
    local mouse = Input.mousePosition
    if Input.GetMouseButtonDown(0) then
        say(("down %d %d"):format(mouse.x, mouse.y))
    end
    if Input.GetMouseButtonUp(0) then
        say(("up %d %d"):format(mouse.x, mouse.y))
    end
    for i = 0, Input.touchCount - 1 do
        local touch = Input.GetTouch(i)
        if touch.phase == TouchPhase.Moved then
            say(("drag %d %d"):format(touch.position.x, touch.position.y))
        end
    end
    if Input.inputString ~= "" then
        say("typed " .. Input.inputString)
    end
    if Screen.width ~= width or Screen.height ~= height then
        width, height = Screen.width, Screen.height
        say(("resized %dx%d"):format(width, height))
    end
    coroutine.yield()
end
