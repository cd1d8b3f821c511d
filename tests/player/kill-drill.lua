-- The kill drill's first script, in place of the game's: it runs the patch update as the game's
-- own update screen does (the same folders, the first content server, the update list asked for
-- anew every start), says how it ended and quits. The drill kills it at random moments.
local function say(text)
    Logger.Log("drill: " .. text)
end

local function finish(text)
    say(text)
    UpdateManager.UpdateListener = nil
    Application.Quit()
end

local config = AppConfigManager.ClientConfig
local first = (config.cdn_list or ""):match("^[^,]*")
local server = AppConfigManager.FixProtocol(first:match("%$(.*)$") or first) .. config.res_url

local relay = ScriptUpdateListener()
relay.onPatchUpdateSuccess = function()
    finish("update done")
end
relay.onNoPatch = function()
    finish("failed: no patch")
end
relay.onCheckPatchesError = function(error)
    finish("failed: " .. tostring(error))
end
relay.onPatchCrcInvalid = function(name)
    finish("failed: " .. name .. " is damaged")
end
relay.onPatchDownloadError = function(name, notifyUser, kind, description)
    if notifyUser then
        finish("failed: " .. name .. " " .. tostring(description))
    end
end

UpdateManager.HomePath = AppConfigManager.PatchesHomePath
UpdateManager.PatchesJsonPath = AppConfigManager.PatchesJsonPath
UpdateManager.PatchesPath = AppConfigManager.PatchesPath
UpdateManager.PackagesPath = AppConfigManager.PackagesPath
UpdateManager.CacheJsonPath = AppConfigManager.PatchesCacheJsonPath
UpdateManager.ResCDNUrl = server
UpdateManager.PatchesUrl = server
UpdateManager.ResPath = ""
UpdateManager.Locale = "kr"
-- A version never seen before: the list is fetched every start, so that a change on the server
-- is seen at once.
UpdateManager.CDNVersion = tostring(os.time()) .. tostring(math.random(1000000))
UpdateManager.UpdateListener = relay
UpdateManager.Initialize()
say("update started")
UpdateManager.StartUpdate()
