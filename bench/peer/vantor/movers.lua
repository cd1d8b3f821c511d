-- 10,000 objects whose script behaviour's Update moves them one step a frame, as the benchmark
-- of the Lua host's frame does; prints the cost of a frame in milliseconds (the best and the
-- median of the measured frames, in processor time: bench/peer.sh gives the software rasteriser no
-- threads, so that the time counts the frame's draw once and not its thread pool's waits).
local COUNT, WARM_UP, MEASURED = 10000, 60, 300

local mover = TextAsset([[
local transform = self.transform
local translate = transform.Translate
local step = Vector3(0.001, 0, 0)
function Update() translate(transform, step) end
]])
mover.name = "mover"

local objects = {}
for i = 1, COUNT do
    local object = GameObject("mover")
    object:SetActive(false)
    object:AddComponent(LuaBehaviour).bindScript = mover
    object:SetActive(true)
    objects[i] = object
end

local frames = {}
local last = os.clock()
for i = 1, WARM_UP + MEASURED do
    coroutine.yield()
    local now = os.clock()
    if i > WARM_UP then
        frames[#frames + 1] = now - last
    end
    last = now
end
table.sort(frames)
print(string.format("movers best_ms %.3f median_ms %.3f", frames[1] * 1000,
    frames[#frames // 2 + 1] * 1000))
