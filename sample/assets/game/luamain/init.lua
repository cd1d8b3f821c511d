-- The main scripts' entry, run once the main Lua bundle has loaded and before the start scene:
-- the front end takes over from here (update, login, servers, chapters).
require("flow.main").Boot()
