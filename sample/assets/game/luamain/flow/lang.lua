-- Interface texts in the player's language. The shell loads the string table of
-- assets/strings/strings.asset; the tables beside it named "<part>_<locale>" (flow_en,
-- chapter_kr...) are merged into it for the current locale, so that every part of the game
-- keeps its texts in a table of its own.
local lang = {}

local BUNDLE = "assets/strings/strings.asset"
-- The locales that the sample is written in; any other falls back to English.
local WRITTEN = {kr = true, en = true}

local function locale()
    local code = ResourceManager.Locale
    if WRITTEN[code] then
        return code
    end
    return "en"
end

lang.locale = locale

-- Merges the tables of the current locale into the shell's table; calls back when done.
function lang.Apply(done)
    local strings = Strings.Instance
    if not strings then
        Logger.LogError("[flow] the string table is not loaded; texts show their keys")
        done()
        return
    end
    local keys, values = {}, {}
    local seen = {}
    local function add(table)
        for i = 0, table.Keys.Count - 1 do
            local key = table.Keys[i]
            if not seen[key] then
                seen[key] = #keys + 1
                keys[#keys + 1] = key
                values[#values + 1] = table.Values[i] or ""
            else
                -- A part's table overrides the shell's text of the same key.
                values[seen[key]] = table.Values[i] or ""
            end
        end
    end
    add(strings)
    local bundle
    for _, loaded in pairs(AssetBundle.GetAllLoadedAssetBundles()) do
        if loaded.name == BUNDLE or string.find(loaded.name, "^assets/strings/strings_") then
            bundle = loaded
        end
    end
    if not bundle then
        Logger.LogError("[flow] the string bundle " .. BUNDLE .. " is not loaded")
        done()
        return
    end
    local suffix = "_" .. locale()
    local tables = {}
    for _, asset in pairs(bundle:LoadAllAssets(Strings)) do
        if asset.name ~= "strings" and asset.name:sub(-#suffix) == suffix then
            tables[#tables + 1] = asset
        end
    end
    table.sort(tables, function(a, b) return a.name < b.name end)
    for _, table in ipairs(tables) do
        add(table)
    end
    strings:UpdateData(keys, values)
    Logger.Log(("[flow] %d texts in %s from %d tables"):format(#keys, locale(), #tables))
    done()
end

-- The text of `key`, with {0}, {1}... replaced by the further arguments.
function lang.T(key, ...)
    local strings = Strings.Instance
    local text = strings and strings:Get(key) or key
    local args = {...}
    return (text:gsub("{(%d+)}", function(index)
        local value = args[tonumber(index) + 1]
        return value ~= nil and tostring(value) or ""
    end))
end

return lang
