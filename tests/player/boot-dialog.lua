-- Watches the start-up for its system dialog: prints its texts once it shows, and with
-- VANTOR_PROBE_CLICK set, waits until that file exists and then clicks the dialog's right
-- button as a pointer does. Runs until the player stops.
local steps = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "steps.lua")
local say = steps.say

local function exists(path)
    local file = io.open(path, "r")
    if file then
        file:close()
        return true
    end
    return false
end

local function text(modal, path)
    local node = modal.transform:Find(path)
    return node and node.gameObject:GetComponent(Text).text or ""
end

local modal
repeat
    coroutine.yield()
    modal = GameObject.Find("SysModal")
until modal and modal.activeInHierarchy
say("dialog: " .. text(modal, "Card/Content") .. " | " .. text(modal, "Card/Left/Label") ..
        " | " .. text(modal, "Card/Right/Label"))

local gate = os.getenv("VANTOR_PROBE_CLICK")
if gate then
    while not exists(gate) do
        coroutine.yield()
    end
    steps.tap(modal.transform:Find("Card/Right").gameObject)
end
while true do
    coroutine.yield()
end
