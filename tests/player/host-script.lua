-- A script run by the player runs in the Lua host, beside what the host drives each frame: a
-- script behaviour's update runs once a frame, and a queued file write reaches the disk within
-- 16 frames. The file's path comes in VANTOR_HOST_FILE.
local path = assert(os.getenv("VANTOR_HOST_FILE"), "VANTOR_HOST_FILE is not set")

local ticker = GameObject("Ticker")
local behaviour = ticker:AddComponent(LuaBehaviour)
local ticks = 0
behaviour.luaUpdate = function()
    ticks = ticks + 1
end
assert(LuaManager.LuaEnv ~= nil, "the script does not run in the Lua host")

-- Once started, the behaviour is updated once each frame.
for _ = 1, 3 do
    coroutine.yield()
end
local before = ticks
for _ = 1, 5 do
    coroutine.yield()
end
assert(ticks - before == 5, "the behaviour ran " .. (ticks - before) .. " times in 5 frames")

assert(FileUtil.WriteText(path, "written by the script"))
local frames = 0
local file
repeat
    coroutine.yield()
    frames = frames + 1
    file = io.open(path, "rb")
until file or frames == 16
assert(file, "the queued write was not on the disk after 16 frames")
local text = file:read("a")
file:close()
print("updated", ticks > 0, "written", text)
