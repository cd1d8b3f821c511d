-- The first script of the game: it runs as soon as the basic Lua bundle is in, while the
-- start-up screen still stands. It keeps the start-up component, which the patch update of the
-- main scripts reports to after the start scene has replaced it, and loads the main scripts.
print("[sample] initFirst")
local loader = GameObject.Find("StartupLoader")
if loader and loader.transform.childCount > 0 then
    startupListener = loader.transform:GetChild(0).gameObject:GetComponent(IUpdateListener)
end
BundleManager.LoadLuaMainBundle(nil)
