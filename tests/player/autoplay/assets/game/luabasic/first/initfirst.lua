-- The first script: loads the main scripts, whose bundle then runs "init".
BundleManager.LoadLuaMainBundle(function() end)
