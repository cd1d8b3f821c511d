-- The steps that the player's test scripts share, as a table. A script in this folder loads it
-- from beside itself, whichever folder the player runs in:
--   local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local steps = {}

-- Prints a line at once, so that a test reading the output sees it before the player ends.
function steps.say(text)
    print(text)
    io.stdout:flush()
end

-- Lets `count` frames pass.
function steps.frames(count)
    for _ = 1, count do
        coroutine.yield()
    end
end

-- The active object of one of the names, once it shows (at most about twenty seconds).
function steps.await(...)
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

-- Taps an object as a pointer does (down, up and click, with the left button) and says so.
function steps.tap(object)
    local data = PointerEventData(EventSystem.current)
    data.button = PointerEventData.InputButton.Left
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerDownHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerUpHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerClickHandler)
    steps.say("tapped " .. object.name)
end

return steps
