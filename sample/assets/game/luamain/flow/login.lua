-- Login through the SDK: on the desktop the standalone SDK shows its own login panel, and its
-- answer arrives as the "doLogin" event.
local login = {}

local json = require("rapidjson")

-- Asks for a login and calls `done(account)` once the SDK reports success. A failed login
-- leaves the panel up with its message, so the player can try again.
function login.Run(done)
    local heard
    heard = function(text)
        local ok, message = pcall(json.decode, text)
        if not ok or type(message) ~= "table" or message.eventName ~= "doLogin" then
            return
        end
        local data = message.eventData
        if type(data) == "string" then
            local decoded, value = pcall(json.decode, data)
            data = decoded and value or nil
        end
        if type(data) ~= "table" then
            Logger.LogWarning("[flow] a login answer without data")
            return
        end
        if data.code ~= "100" then
            Logger.LogWarning("[flow] login refused: " .. tostring(data.msg))
            return
        end
        SDKProxyManager.onMsgFromSDKProxy:Remove(heard)
        local account = type(data.obj) == "table" and data.obj or {}
        Logger.Log("[flow] logged in")
        done(account)
    end
    SDKProxyManager.onMsgFromSDKProxy:Add(heard)
    SDKProxyManager.Send(json.encode({eventName = "doLogin", eventData = ""}))
end

return login
