-- The patch update: fetches what the content server published since the installed package,
-- with the start-up component as the run's listener (it reports the run and mounts what the
-- run brings) and a progress bar on "ScreenPatch".
local lang = require("flow.lang")
local ui = require("flow.ui")

local patch = {}

-- The start-up component: the update's listener, which the first script kept before the start
-- scene destroyed it.
local function startup()
    if not startupListener then
        Logger.LogWarning("[flow] no start-up component: patches will not be mounted")
    end
    return startupListener
end

-- The resource version that the remote configuration names for this application.
local function resourceVersion()
    local config = AppConfigManager.ClientConfig
    local versions = config and config.h5_res_version or ""
    for entry in versions:gmatch("[^;]+") do
        local app, res = entry:match("^(.-)_(.*)$")
        if app == Application.version then
            return res
        end
    end
    return "0"
end

-- The first content server of the remote configuration, with its scheme, ending in "/".
local function contentServer()
    local config = AppConfigManager.ClientConfig
    local first = (config and config.cdn_list or ""):match("^[^,]*")
    local address = first:match("%$(.*)$") or first
    return AppConfigManager.FixProtocol(address) .. (config and config.res_url or "")
end

local function kilobytes(bytes)
    return ("%.1f"):format(bytes / 1024)
end

-- Runs the update on `screen` and calls `done(ok)` once it has ended.
function patch.Run(screen, done)
    local bar = ui.Find(screen, "Panel/Bar")
    ui.Text(screen, "Panel/Status", "flow.patch.checking")
    local detail = ui.Text(screen, "Panel/Detail", "flow.patch.wait")
    ui.Progress(bar, 0)

    local relay = ScriptUpdateListener()
    relay.next = startup()
    local total, before = 0, 0
    local current = {}
    local function show()
        local got = before
        for _, bytes in pairs(current) do
            got = got + bytes
        end
        if total > 0 then
            ui.Progress(bar, got / total)
            detail.text = lang.T("flow.patch.bytes", kilobytes(got), kilobytes(total))
        end
    end
    local finished = false
    local function finish(ok, key)
        if finished then
            return
        end
        finished = true
        ui.Text(screen, "Panel/Status", key)
        if ok then
            ui.Progress(bar, 1)
        end
        UpdateManager.UpdateListener = nil
        done(ok)
    end
    relay.onShouldStartDownload = function(packages, patches)
        total = packages + patches
        ui.Text(screen, "Panel/Status", "flow.patch.downloading")
        show()
    end
    relay.onPatchDownloadProgress = function(name, bytes)
        current[name] = bytes
        show()
    end
    relay.onNodePkgDownloadProgress = function(name, bytes)
        current[name] = bytes
        show()
    end
    relay.onNoPatch = function()
        detail.text = ""
        finish(true, "flow.patch.current")
    end
    relay.onPatchUpdateSuccess = function(items)
        finish(true, "flow.patch.done")
    end
    -- A file that the publisher's signature does not vouch for is named on the screen.
    local function refused(message)
        local file = tostring(message or ""):match("([^%s:]+): refused")
        detail.text = file and lang.T("flow.patch.refused", file) or ""
    end
    relay.onCheckPatchesError = function(error)
        Logger.LogWarning("[flow] the patch list: " .. tostring(error))
        refused(error)
        finish(false, "flow.patch.failed")
    end
    relay.onPatchDownloadError = function(name, notifyUser, kind, description)
        if notifyUser then
            Logger.LogWarning("[flow] patch " .. name .. ": " .. tostring(description))
            finish(false, "flow.patch.failed")
        end
    end
    relay.onPatchCrcInvalid = function(name)
        Logger.LogWarning("[flow] patch " .. name .. " is damaged")
        detail.text = lang.T("flow.patch.refused", name)
        finish(false, "flow.patch.failed")
    end
    relay.onNodePkgDownloadError = function(name, kind, code, error)
        Logger.LogWarning("[flow] package " .. name .. ": " .. tostring(error))
        refused(error)
        finish(false, "flow.patch.failed")
    end

    local server = contentServer()
    UpdateManager.HomePath = AppConfigManager.PatchesHomePath
    UpdateManager.PatchesJsonPath = AppConfigManager.PatchesJsonPath
    UpdateManager.PatchesPath = AppConfigManager.PatchesPath
    UpdateManager.PackagesPath = AppConfigManager.PackagesPath
    UpdateManager.CacheJsonPath = AppConfigManager.PatchesCacheJsonPath
    UpdateManager.ResCDNUrl = server
    UpdateManager.PatchesUrl = server
    UpdateManager.ResPath = ""
    UpdateManager.Locale = lang.locale()
    UpdateManager.CDNVersion = resourceVersion()
    UpdateManager.UpdateListener = relay
    UpdateManager.Initialize()
    Logger.Log("[flow] patch update from " .. UpdateManager.GetPatchesJsonUrl())
    UpdateManager.StartUpdate()
end

return patch
