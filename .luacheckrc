-- luacheck's settings for the game's scripts: tools/check-scripts runs it with them, and an
-- editor's luacheck reads them from here. The names that scripts see are the player's
-- (`vantor-player --script-globals`), which tools/check-scripts writes to build/.
local path = os.getenv("VANTOR_SCRIPT_GLOBALS") or "build/script-globals.lua"
local loaded, generated = pcall(dofile, path)
if not loaded then
    error(("the names that scripts see are not in %s; run tools/check-scripts once after a build")
        :format(path), 0)
end
stds.vantor = generated.vantor
stds.autoplay = generated.autoplay

std = "lua54+vantor"
max_line_length = 100

-- Callbacks take the arguments that their caller passes, used or not.
unused_args = false

-- The sample's own globals: its first script keeps the start-up component for the main scripts,
-- and the translation collector calls the game's functions by their global path.
files["sample/**"] = {globals = {"startupListener", "TranslationCollectManager", "TextCheck"}}

-- The autoplay steps run beside the helpers that wait for the screen.
files["**/assets/game/luamain/autoplay.lua"] = {std = "+autoplay"}
