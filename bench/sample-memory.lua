-- Plays the whole sample for bench/peak-memory.sh: the front end as tests/player/sample-drive.lua
-- plays it (its path in VANTOR_SAMPLE_DRIVE), then chapter 1 once more, tapped through its lines
-- and its first answer until the timeline's end closes it. Prints the GL driver loaded and the
-- process's peak resident memory.
local drive = assert(os.getenv("VANTOR_SAMPLE_DRIVE"))
-- The steps that the player's test scripts share lie beside the one that drives the front end.
local steps = dofile(drive:match("^(.-)[^/]*$") .. "steps.lua")
local say, frames, tap = steps.say, steps.frames, steps.tap

dofile(drive)

local function active(name)
    local found = GameObject.Find(name)
    return found and found.activeInHierarchy and found or nil
end

frames(30)
tap(assert(active("BtnChapter1"), "no chapter 1 on the list"))
steps.await("ScreenChapter")
local taps = 0
for _ = 1, 400 do
    if not active("ScreenChapter") then
        break
    end
    local answer = GameObject.Find("BtnChoiceA")
    if answer and answer.activeInHierarchy then
        tap(answer)
    elseif active("DialogueBox") then
        tap(active("DialogueBox"))
    end
    taps = taps + 1
    frames(15)
end
assert(not active("ScreenChapter"), "the chapter did not reach its end")
say("chapter played through in " .. taps .. " taps")
frames(30)

-- The driver shows in the libraries mapped: Mesa's software rasteriser is swrast_dri with LLVM.
local maps = assert(io.open("/proc/self/maps")):read("a")
local drivers = {}
for name in maps:gmatch("/([%w_]+_dri%.so)") do
    drivers[name] = true
end
local names = {}
for name in pairs(drivers) do
    names[#names + 1] = name
end
table.sort(names)
say("renderer " .. table.concat(names, " ") .. (maps:find("libLLVM", 1, true) and " with LLVM" or ""))
local status = assert(io.open("/proc/self/status")):read("a")
say("peak " .. status:match("VmHWM:%s*(%d+ kB)") .. ", now " .. status:match("VmRSS:%s*(%d+ kB)"))
