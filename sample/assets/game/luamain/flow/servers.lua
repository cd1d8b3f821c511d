-- The server choice: the list that the start-up fetched and unpacked into the game cache, one
-- button "BtnServer<N>" for each server on "ScreenServers".
local json = require("rapidjson")
local ui = require("flow.ui")

local servers = {}

-- From one server button's top to the next one's.
local SPACING = 132

-- The state of a server as the list gives it, and its look.
local STATES = {
    open = {key = "flow.servers.state.open", color = Color(0.247, 0.655, 0.639, 1)},
    busy = {key = "flow.servers.state.busy", color = Color(0.949, 0.722, 0.294, 1)},
    closed = {key = "flow.servers.state.closed", color = Color(0.878, 0.471, 0.478, 1)},
}

-- The servers of the unpacked list, or nil and the reason.
function servers.Read()
    local path = AppConfigManager.GameCacheHomePath .. "server_list.json"
    local bytes = AppConfigManager.SafeReadFile(path)
    if not bytes then
        return nil, "no server list at " .. path
    end
    local ok, list = pcall(json.decode, bytes)
    if not ok or type(list) ~= "table" or type(list.servers) ~= "table" then
        return nil, "the server list does not read: " .. tostring(ok and "no servers" or list)
    end
    local found = {}
    for _, server in ipairs(list.servers) do
        if type(server) == "table" and server.id ~= nil then
            found[#found + 1] = server
        end
    end
    return found
end

-- Shows the list and calls `done(server)` with the one chosen.
function servers.Choose(done)
    ui.Open("assets/game/ui/servers.template", "ScreenServers", function(screen, close)
        if not screen then
            return
        end
        ui.Text(screen, "Header/Title", "flow.servers.title")
        ui.Text(screen, "Header/Hint", "flow.servers.hint")
        local list, problem = servers.Read()
        local content = ui.Find(screen, "List")
        local template = ui.Find(screen, "List/Item")
        template:SetActive(false)
        if not list or #list == 0 then
            Logger.LogError("[flow] " .. tostring(problem or "the server list is empty"))
            ui.Text(screen, "Header/Hint", "flow.servers.none")
            return
        end
        for index, server in ipairs(list) do
            local item = Object.Instantiate(template, content.transform)
            item:SetActive(true)
            item:GetComponent(RectTransform).anchoredPosition = Vector2(0, -(index - 1) * SPACING)
            local state = STATES[server.state] or STATES.closed
            ui.Text(item, "Name", tostring(server.name))
            ui.Text(item, "State/Label", state.key)
            ui.Find(item, "State", Image).color = state.color
            ui.Button(item, nil, "BtnServer" .. index, function()
                if server.state == "closed" then
                    ui.Toast("flow.servers.closed")
                    return
                end
                Logger.Log("[flow] server " .. tostring(server.id) .. " chosen")
                close()
                done(server)
            end)
        end
    end)
end

return servers
