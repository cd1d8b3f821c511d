-- A first script for the player: makes an object, moves it for a few frames, and quits.
local door = GameObject("Door")
for frame = 1, 3 do
    door.transform.position = Vector3(frame, 0, 0)
    coroutine.yield()
end
print(string.format("%s moved to x = %g", door.name, door.transform.position.x))
