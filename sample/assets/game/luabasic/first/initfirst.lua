-- The first script of the game: it runs as soon as the basic Lua bundle is in.
print("[sample] initFirst")
