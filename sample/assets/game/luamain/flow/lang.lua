-- Interface texts in the player's language. The shell loads the string table of
-- assets/strings/strings.asset; the tables beside it named "<part>_<locale>" (flow_en,
-- flow_kr...) are merged into it for the current locale, so that every part of the game
-- keeps its texts in a table of its own. Content that comes later brings its own table, merged
-- when it opens (`lang.Merge`): a chapter's lines travel in the chapter's bundles, so a patch
-- that changes them is fetched by the update and not as a bundle of its own at start-up.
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

-- Appends `table`'s keys to `keys`/`values`; a key seen before takes the later text.
local function add(keys, values, seen, table)
    for i = 0, table.Keys.Count - 1 do
        local key = table.Keys[i]
        if not seen[key] then
            seen[key] = #keys + 1
            keys[#keys + 1] = key
            values[#values + 1] = table.Values[i] or ""
        else
            values[seen[key]] = table.Values[i] or ""
        end
    end
end

-- The shell's table merged with `tables`, in order, into the shell's table.
local function merge(strings, tables)
    local keys, values, seen = {}, {}, {}
    add(keys, values, seen, strings)
    for _, table in ipairs(tables) do
        add(keys, values, seen, table)
    end
    strings:UpdateData(keys, values)
    return #keys
end

-- Merges the tables of the current locale into the shell's table; calls back when done.
function lang.Apply(done)
    local strings = Strings.Instance
    if not strings then
        Logger.LogError("[flow] the string table is not loaded; texts show their keys")
        done()
        return
    end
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
    local count = merge(strings, tables)
    Logger.Log(("[flow] %d texts in %s from %d tables"):format(count, locale(), #tables))
    done()
end

-- Loads the table "<folder>/<part>_<locale>.asset" of the current locale and merges it into
-- the shell's table, its texts over those of the same keys; calls back when done, the texts
-- showing their keys if it did not load. Returns the load, which the caller releases once the
-- part has closed (the merged texts stay).
function lang.Merge(folder, part, done)
    local path = ("%s/%s_%s.asset"):format(folder, part, locale())
    return ResourceManager.LoadAssetAsync(path, Strings, function(table)
        local strings = Strings.Instance
        if table == nil or strings == nil then
            Logger.LogError("[flow] no string table " .. path .. "; its texts show their keys")
        else
            merge(strings, {table})
        end
        done()
    end)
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
