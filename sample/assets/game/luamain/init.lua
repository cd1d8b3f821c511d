-- The main scripts' entry, run once the main Lua bundle has loaded.
print("[sample] init: the start scene's Lua runs")
