-- Reports what the player's window hears, one line a change, for window-xvfb.sh.
local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say = steps.say

-- An input field over the whole window: the click focuses it and the typed text goes in.
local root = GameObject("Canvas")
root:AddComponent(RectTransform)
root:AddComponent(Canvas).renderMode = RenderMode.ScreenSpaceOverlay
root:AddComponent(GraphicRaycaster)
local box = GameObject("Name")
local rect = box:AddComponent(RectTransform)
rect.parent = root.transform
rect.anchorMin = Vector2(0, 0)
rect.anchorMax = Vector2(1, 1)
rect.sizeDelta = Vector2(0, 0)
box:AddComponent(Image)
local field = box:AddComponent(InputField)
local events = GameObject("EventSystem")
events:AddComponent(EventSystem)
events:AddComponent(StandaloneInputModule)
local shown = field.text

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
    if field.isFocused and field.text ~= shown then
        shown = field.text
        say("field " .. shown)
    end
    if Screen.width ~= width or Screen.height ~= height then
        width, height = Screen.width, Screen.height
        say(("resized %dx%d"):format(width, height))
    end
    coroutine.yield()
end
