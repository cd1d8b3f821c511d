-- Small helpers for the front end's screens: loading a template, finding its parts, wiring a
-- button, and a short toast.
local lang = require("flow.lang")

local ui = {}

-- Loads the template at `path` and calls back with a fresh instance named `name` (nil when the
-- template cannot be loaded), and a function that destroys it and releases the load.
function ui.Open(path, name, callback)
    local op
    op = ResourceManager.LoadAssetAsync(path, GameObject, function(template)
        if not template then
            Logger.LogError("[flow] the interface template " .. path .. " did not load")
            if op then
                op:Release()
            end
            callback(nil)
            return
        end
        local screen = Object.Instantiate(template)
        screen.name = name
        local closed = false
        callback(screen, function()
            if closed then
                return
            end
            closed = true
            Object.Destroy(screen)
            op:Release()
        end)
    end)
end

-- The component `type` of the object at `path` under `root` (nil with an error when missing).
function ui.Find(root, path, type)
    local node = root.transform:Find(path)
    if not node then
        Logger.LogError("[flow] " .. root.name .. " has no " .. path)
        return nil
    end
    if type then
        return node.gameObject:GetComponent(type)
    end
    return node.gameObject
end

-- Sets the text of the UIText at `path` to the string of `key` (with arguments).
function ui.Text(root, path, key, ...)
    local text = ui.Find(root, path, UIText)
    if text then
        text.text = lang.T(key, ...)
    end
    return text
end

-- Calls `action` when the button at `path` under `root` (or `root` itself, for a nil path) is
-- clicked; its object is named `name`.
function ui.Button(root, path, name, action)
    local button = path and ui.Find(root, path, UIButton) or root:GetComponent(UIButton)
    if not button then
        return nil
    end
    if name then
        button.gameObject.name = name
    end
    button.onClick:Add(function()
        local ok, failure = pcall(action)
        if not ok then
            Logger.LogError("[flow] " .. button.gameObject.name .. ": " .. tostring(failure))
        end
    end)
    return button
end

-- Sets the fill of a progress bar: the "Fill" child spans `fraction` of the bar's width.
function ui.Progress(bar, fraction)
    if fraction < 0 then
        fraction = 0
    elseif fraction > 1 then
        fraction = 1
    end
    local fill = bar.transform:Find("Fill")
    if fill then
        local rect = fill.gameObject:GetComponent(RectTransform)
        rect.anchorMax = Vector2(fraction, 1)
    end
end

-- Runs `action` in the next frame's update, once the layout of this frame has placed things.
function ui.NextFrame(action)
    local runner
    runner = function()
        LuaManager.update:Remove(runner)
        local ok, failure = pcall(action)
        if not ok then
            Logger.LogError("[flow] " .. tostring(failure))
        end
    end
    LuaManager.update:Add(runner)
end

-- A line of text over everything for a moment: `key` in the string table.
local toast
function ui.Toast(key)
    AudioPlayManager.Play(AudioPlayType.UI_SFX, "UI_OPEN_PANEL")
    local function show(screen)
        ui.Text(screen, "Card/Text", key)
        screen:SetActive(false)
        screen:SetActive(true) -- its clip plays again: in, a moment, out
    end
    if toast and not toast.screen:IsNull() then
        show(toast.screen)
        return
    end
    ui.Open("assets/game/ui/toast.template", "Toast", function(screen, close)
        if not screen then
            return
        end
        toast = {screen = screen, close = close}
        show(screen)
    end)
end

-- The front end's music, which the first update brings; off while a chapter plays its own.
function ui.Music(on)
    if on then
        AudioPlayManager.Play(AudioPlayType.UI_MUSIC, "MUSIC_THEME")
    else
        AudioPlayManager.Stop(AudioPlayType.UI_MUSIC, "")
    end
end

function ui.CloseToast()
    if toast then
        toast.close()
        toast = nil
    end
end

return ui
