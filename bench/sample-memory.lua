-- Plays the whole sample for bench/peak-memory.sh: the front end as tests/player/sample-drive.lua
-- plays it (its path in VANTOR_SAMPLE_DRIVE), then chapter 1 once more, tapped through its lines
-- and its first answer until the timeline's end closes it. Prints the GL driver loaded and the
-- process's peak resident memory.
local function say(text)
    print(text)
    io.stdout:flush()
end

dofile(assert(os.getenv("VANTOR_SAMPLE_DRIVE")))

local function active(name)
    local found = GameObject.Find(name)
    return found and found.activeInHierarchy and found or nil
end

local function click(object)
    local data = PointerEventData(EventSystem.current)
    data.button = PointerEventData.InputButton.Left
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerDownHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerUpHandler)
    ExecuteEvents.Execute(object, data, ExecuteEvents.pointerClickHandler)
end

local function frames(count)
    for _ = 1, count do
        coroutine.yield()
    end
end

frames(30)
click(assert(active("BtnChapter1"), "no chapter 1 on the list"))
for _ = 1, 600 do
    if active("ScreenChapter") then
        break
    end
    coroutine.yield()
end
assert(active("ScreenChapter"), "chapter 1 did not open")
local taps = 0
for _ = 1, 400 do
    if not active("ScreenChapter") then
        break
    end
    local answer = GameObject.Find("BtnChoiceA")
    if answer and answer.activeInHierarchy then
        click(answer)
    elseif active("DialogueBox") then
        click(active("DialogueBox"))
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
