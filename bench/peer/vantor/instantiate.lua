-- 5,000 copies of a template of 20 objects (a root, four branches of three leaves and three
-- loose children), each destroyed at once; prints the cost of one in microseconds.
local COUNT, WARM_UP, SETTLE_FRAMES = 5000, 500, 300

local function add(parent)
    local object = GameObject("node")
    object.transform.parent = parent.transform
    return object
end

local top = GameObject("template")
for _ = 1, 4 do
    local branch = add(top)
    for _ = 1, 3 do
        add(branch)
    end
end
for _ = 1, 3 do
    add(top)
end

-- The processor time that this job reads counts every thread of the process, and the first frames
-- share the processor with the start-up's own threads (the network's trust store, the graphics
-- driver's loading): the copies are timed once those have had a few hundred frames to finish.
for _ = 1, SETTLE_FRAMES do
    coroutine.yield()
end
for _ = 1, WARM_UP do
    Object.DestroyImmediate(Object.Instantiate(top))
end
local start = os.clock()
for _ = 1, COUNT do
    local copy = Object.Instantiate(top)
    Object.DestroyImmediate(copy)
end
local spent = os.clock() - start
print(string.format("instantiate us_each %.3f", spent * 1e6 / COUNT))
Object.DestroyImmediate(top)
