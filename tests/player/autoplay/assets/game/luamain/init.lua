-- A screen with one button; a tap on it shows the second screen. With VANTOR_FIXTURE_BREAK
-- set, the tap logs an error instead.
local function element(name, parent, color)
    local object = GameObject(name)
    local rect = object:AddComponent(RectTransform)
    rect.parent = parent
    if color then
        object:AddComponent(Image).color = color
    end
    return object, rect
end

local canvas = GameObject("Canvas")
canvas:AddComponent(RectTransform)
canvas:AddComponent(Canvas).renderMode = RenderMode.ScreenSpaceOverlay
canvas:AddComponent(GraphicRaycaster)
local events = GameObject("EventSystem")
events:AddComponent(EventSystem)
events:AddComponent(StandaloneInputModule)
-- The start scene loads after this script has run.
SceneManager.DontDestroyOnLoad(canvas)
SceneManager.DontDestroyOnLoad(events)

local first, firstRect = element("ScreenFirst", canvas.transform, Color(0.11, 0.13, 0.2, 1))
firstRect.anchorMin = Vector2(0, 0)
firstRect.anchorMax = Vector2(1, 1)
firstRect.sizeDelta = Vector2(0, 0)
local button, buttonRect = element("BtnGo", first.transform, Color(0.95, 0.72, 0.29, 1))
buttonRect.sizeDelta = Vector2(240, 96)
buttonRect.anchoredPosition = Vector2(120, -200)
local second, secondRect = element("ScreenSecond", canvas.transform, Color(0.25, 0.65, 0.64, 1))
secondRect.anchorMin = Vector2(0, 0)
secondRect.anchorMax = Vector2(1, 1)
secondRect.sizeDelta = Vector2(0, 0)
second:SetActive(false)

button:AddComponent(Button).onClick:Add(function()
    if os.getenv("VANTOR_FIXTURE_BREAK") then
        Logger.LogError("[fixture] the button is broken")
        return
    end
    first:SetActive(false)
    second:SetActive(true)
end)
