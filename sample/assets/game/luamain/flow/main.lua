-- The front end, from the start scene to the chapter list: the texts of the player's language,
-- the patch update with its progress bar, the login, the server choice and the chapters.
local lang = require("flow.lang")
local login = require("flow.login")
local patch = require("flow.patch")
local servers = require("flow.servers")
local chapters = require("flow.chapters")
local ui = require("flow.ui")
require("flow.translationcollect")
require("flow.textcheck")

local main = {}

local START_SCENE = "assets/game/scenes/start.scene"

local function afterLogin()
    servers.Choose(function(server)
        main.server = server
        chapters.Show()
    end)
end

local function update(screen, close, retry)
    retry:SetActive(false)
    patch.Run(screen, function(ok)
        if not ok then
            retry:SetActive(true)
            return
        end
        ui.Music(true)
        ui.Text(screen, "Panel/Detail", "flow.login.wait")
        login.Run(function(account)
            main.account = account
            close()
            afterLogin()
        end)
    end)
end

local function start()
    lang.Apply(function()
        ui.Open("assets/game/ui/patch.template", "ScreenPatch", function(screen, close)
            if not screen then
                return
            end
            ui.Text(screen, "Title", "flow.title")
            ui.Text(screen, "Subtitle", "flow.subtitle")
            ui.Text(screen, "Panel/Retry/Label", "flow.patch.retry")
            local retry = ui.Find(screen, "Panel/Retry")
            ui.Button(screen, "Panel/Retry", "BtnRetry", function()
                update(screen, close, retry)
            end)
            update(screen, close, retry)
        end)
    end)
end

-- Starts the front end once the start scene has loaded (it may have already).
function main.Boot()
    local began = false
    local loaded
    loaded = function(scene)
        -- The scene's path may go on with the ending of its document.
        if began or not scene or scene.path:sub(1, #START_SCENE) ~= START_SCENE then
            return
        end
        began = true
        SceneManager.sceneLoaded:Remove(loaded)
        local ok, failure = pcall(start)
        if not ok then
            Logger.LogError("[flow] the front end did not start: " .. tostring(failure))
        end
    end
    SceneManager.sceneLoaded:Add(loaded)
    loaded(SceneManager.GetActiveScene())
end

return main
