-- The player's small marks that outlive the game (a chapter played, a guide seen): one text
-- file in the game's cache folder, one "key=value" a line, written through at every change.
--
--   local progress = require("flow.progress")
--   if not progress.Get("guide.chapter2") then ... progress.Set("guide.chapter2", true) end
local progress = {}

local FILE = "progress.txt"

local marks -- key -> string, read once

local function path()
    return AppConfigManager.GameCacheHomePath .. FILE
end

local function load()
    if marks then
        return marks
    end
    marks = {}
    if AppConfigManager.GameCacheHomePath == "" then
        return marks
    end
    local ok, text = pcall(function()
        return FileUtil.HasFile(path()) and FileUtil.ReadText(path()) or ""
    end)
    if not ok then
        Logger.LogWarning("[flow] the progress file cannot be read: " .. tostring(text))
        return marks
    end
    for key, value in text:gmatch("([^=\n]+)=([^\n]*)") do
        marks[key] = value
    end
    return marks
end

local function save()
    local lines = {}
    for key, value in pairs(marks) do
        lines[#lines + 1] = key .. "=" .. value
    end
    table.sort(lines)
    local text = table.concat(lines, "\n") .. "\n"
    local ok, failure = pcall(FileUtil.WriteFileSync, path(), text, 0, #text)
    if not ok then
        Logger.LogWarning("[flow] the progress file cannot be written: " .. tostring(failure))
    end
end

--- Whether `key` is marked.
function progress.Get(key)
    return load()[key] == "1"
end

--- Marks `key` (or clears it with false) and writes the file at once.
function progress.Set(key, on)
    local value = on ~= false and "1" or nil
    if load()[key] == value then
        return
    end
    marks[key] = value
    if AppConfigManager.GameCacheHomePath ~= "" then
        save()
    end
end

return progress
