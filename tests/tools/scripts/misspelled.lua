-- Each faulty line is one that tools/check-scripts must refuse; the others must pass.
local door = GameObject("Door")
Object.Destory(door)
local other = GameObjekt("a")
local rotation = Quaternoin.identity
local unused = 1
local function shadow()
    local door = 2
    return door
end
UpdateManager.Locale = "kr"
door.transform.position = Vector3(1, 2, 3)
Object.Destroy(door)
print(other, rotation, shadow())
