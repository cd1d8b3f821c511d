-- Boots to the start scene, asks for a repair and restarts from script, and boots to the start
-- scene again (with VANTOR_PROBE_ONCE set, it only prints the locale at the start scene).
-- Prints, each time, the kept objects (the roots of the scene that survives loads, each with the
-- number of objects under it) and the managers' instance ids.
local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say, frames = steps.say, steps.frames

local function inStartScene()
    local scene = SceneManager.GetActiveScene()
    return scene ~= nil and string.find(scene.path, "start.scene", 1, true) ~= nil
end

local function count(transform)
    local n = 1
    for i = 0, transform.childCount - 1 do
        n = n + count(transform:GetChild(i))
    end
    return n
end

local function inventory(label)
    local kept = GameObject.Find("DontDestroyOnLoadRoot").scene
    local roots = {}
    local list = kept:GetRootGameObjects()
    for i = 0, list.Count - 1 do
        local root = list[i]
        roots[#roots + 1] = root.name .. "(" .. count(root.transform) .. ")"
    end
    table.sort(roots)
    say(label .. " kept: " .. table.concat(roots, " "))
    local ids = {}
    -- The configuration manager goes with the start-up screen, before the start scene.
    for _, name in ipairs({"SDKProxyManager", "LuaManager", "ResourceManager"}) do
        local object = GameObject.Find(name)
        ids[#ids + 1] = name .. "=" .. (object and tostring(object:GetInstanceID()) or "none")
    end
    say(label .. " managers: " .. table.concat(ids, " "))
end

repeat coroutine.yield() until inStartScene()
say("locale: " .. AppConfig.Instance.Locale)
if os.getenv("VANTOR_PROBE_ONCE") then
    while true do
        coroutine.yield()
    end
end
frames(30)
inventory("first")
AppRepair.RequestRepairOnRestart(AppRepair.RepairType.RepairPatchesAndPackages)
Startup.Restart()
say("restarting")
repeat coroutine.yield() until not inStartScene()
repeat coroutine.yield() until inStartScene()
frames(30)
inventory("second")
while true do
    coroutine.yield()
end
