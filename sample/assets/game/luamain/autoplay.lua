-- The sample playing itself, for `vantor-player --autoplay DIR`: every screen of the main road
-- is reached by taps on its objects, by name, and pictured once it has settled. The player runs
-- these steps in a Lua state of their own, from the first frame on and across restarts of the
-- game; each helper waits until its work is done (sample/README.md lists the names).
--   --autoplay-random N   N frames of random touches from the chapter list on
--   --autoplay-soak N     N rounds of list, both chapters and back, with ten restarts between
--                         them

-- Frames for an entrance animation or a camera blend to settle before a picture.
local SETTLE = 40

local function shown(name)
    return Autoplay.IsShown(name)
end

local function any(...)
    local names = {...}
    return function()
        for _, name in ipairs(names) do
            if shown(name) then
                return true
            end
        end
        return false
    end
end

-- The screens' roots, by what they are called in the scene: the text checker looks at each one
-- that shows when a picture is taken.
local SCREENS = {"PrivacyAgreement", "ScreenPatch", "SimpleLoginPanel", "SimpleLoginPanel(Clone)",
    "ScreenServers", "ScreenChapters", "Guide", "Toast", "ScreenChapter", "ScreenChapter2"}

-- The path of `node` under `root`, as the text checker names a text.
local function pathUnder(root, node)
    local names = {}
    while node and node ~= root.transform do
        table.insert(names, 1, node.gameObject.name)
        node = node.parent
    end
    return root.name .. "/" .. table.concat(names, "/")
end

-- The texts of `root` that overlap another of its texts: the checker's overlap test on each
-- shown text, against the candidates of the check that has just run on `root`.
local function overlappingTexts(root)
    local found = {}
    local function visit(node)
        if not node.gameObject.activeInHierarchy then
            return
        end
        local text = node.gameObject:GetComponent(UIText)
        if text and text.enabled and RunTimeTextExceptionTool.CheckTextRectOverride(text) ==
            ExType.TextRectOverride then
            found[#found + 1] = ("%s %q: %s"):format(pathUnder(root, node), text.text,
                RunTimeTextExceptionTool.GetExString(ExType.TextRectOverride))
        end
        for i = 0, node.childCount - 1 do
            visit(node:GetChild(i))
        end
    end
    visit(root.transform)
    return found
end

-- The run-time text checker on every shown screen: any text that overflows its box, shows
-- nothing, lacks a glyph, is left untranslated or overlaps another text fails the run, named
-- with its path.
local function checkTexts(picture)
    RunTimeTextExceptionTool.gCollect = true
    RunTimeTextExceptionTool.gVertical = false
    RunTimeTextExceptionTool.gSuperUI = false
    for _, name in ipairs(SCREENS) do
        if shown(name) then
            local root = GameObject.Find(name)
            local before = RunTimeTextExceptionTool.m_exData.Count
            local answer = RunTimeTextExceptionTool.CheckScreen(root, picture .. "/" .. name, false)
            local records = RunTimeTextExceptionTool.m_exData
            local found = {}
            for i = before, records.Count - 1 do
                local record = records[i]
                found[#found + 1] = ("%s %q: %s"):format(record.path, record.str,
                    RunTimeTextExceptionTool.GetExString(record.exType))
            end
            if answer.Item1 == 0 then
                found = {}
            end
            for _, overlap in ipairs(overlappingTexts(root)) do
                found[#found + 1] = overlap
            end
            if #found > 0 then
                Autoplay.Fail(("the text checker found on %s: %s"):format(picture,
                    table.concat(found, "; ")))
            end
        end
    end
end

-- Pictures only on the first pass; a soak's later passes go by without them.
local picturing = true
local function picture(name, settle)
    if picturing then
        Frames(settle or SETTLE)
        Capture(name)
        checkTexts(name)
    end
end

-- The start-up to the chapter list: the shell's privacy panel on a first start, the patch
-- update with its progress bar, the login panel of the standalone SDK, and the server list.
local function reachChapters()
    local login = any("SimpleLoginPanel", "SimpleLoginPanel(Clone)")
    WaitUntil("the privacy panel or the game", any("PrivacyAgreement", "ScreenPatch",
        "SimpleLoginPanel", "SimpleLoginPanel(Clone)", "ScreenServers", "ScreenChapters"), 60)
    if shown("PrivacyAgreement") then
        picture("privacy")
        Tap("Agree")
    end
    WaitUntil("the patch update, the login or the servers", any("ScreenPatch",
        "SimpleLoginPanel", "SimpleLoginPanel(Clone)", "ScreenServers", "ScreenChapters"), 60)
    if shown("ScreenPatch") then
        picture("patch", 2)
    end
    WaitUntil("the login or the servers", any("SimpleLoginPanel", "SimpleLoginPanel(Clone)",
        "ScreenServers", "ScreenChapters"), 120)
    if login() then
        picture("login")
        Tap("Passport")
        Type("keeper@lantern.test")
        Tap("Password")
        Type("lantern-keeper")
        Tap("Login")
        WaitUntil("the login panel to go", function() return not login() end, 60)
    end
    WaitUntil("the servers or the chapters", any("ScreenServers", "ScreenChapters"), 60)
    if shown("ScreenServers") then
        picture("servers")
        Tap("BtnServer1")
    end
    WaitShown("ScreenChapters", 60)
    -- The list's entrance moves the buttons: taps wait until it has settled.
    Frames(SETTLE)
    picture("chapters", 1)
end

-- Taps `name` if it shows now; the chapter's timeline runs in real time, so a slow machine
-- may already be past it.
local function tapIfShown(name)
    if not shown(name) then
        return false
    end
    Autoplay.Note("tapping " .. name)
    Autoplay.Tap(name)
    repeat
        coroutine.yield()
    until not Autoplay.busy
    return true
end

-- The chapter: the stage and its typed dialogue, a drag to orbit, a tap on the box, skip to
-- the question, the first answer, skip to the end card, and close. The quick way only skips,
-- answers and closes.
local function playChapter(quick)
    Tap("BtnChapter1")
    WaitShown("ScreenChapter", 60)
    WaitShown("DialogueBox", 60)
    if not quick then
        picture("chapter")
        local width, height = Screen.width, Screen.height
        Drag(Vector2(width * 0.3, height * 0.6), Vector2(width * 0.7, height * 0.6), 30)
        picture("orbit")
        -- A tap shows the line whole.
        if tapIfShown("DialogueBox") then
            picture("line", 10)
        end
    end
    if quick then
        -- The wide rig, which brings the orbit control, shows first, so that each round loads
        -- the same things before the skips.
        WaitShown("Wide", 10)
        Frames(2)
    end
    -- Skip goes to the question, or past it once it shows.
    if not shown("BtnChoiceA") then
        Tap("BtnSkip")
    end
    WaitUntil("the question", any("BtnChoiceA", "EndCard"), 120)
    if not quick or shown("BtnChoiceA") then
        WaitShown("BtnChoiceA", 1)
        picture("choice")
        Tap("BtnChoiceA")
        picture("branch", SETTLE * 2)
        tapIfShown("BtnSkip")
    end
    -- The quick way answers and skips at once: that skip lands on the branch's first line, and
    -- the next one goes on to the end card.
    local ended = any("EndCard", "ScreenChapters")
    for _ = 1, quick and 5 or 0 do
        Frames(10)
        if ended() then
            break
        end
        tapIfShown("BtnSkip")
    end
    -- The end card with the lanterns lit; at the timeline's end the chapter closes by itself,
    -- or on close.
    WaitUntil("the end card", any("EndCard", "ScreenChapters"), 120)
    if shown("EndCard") then
        picture("end", 5)
        tapIfShown("BtnClose")
    end
    WaitGone("ScreenChapter", 60)
    WaitShown("ScreenChapters", 30)
end

-- The walk's pond reflects its two lanterns (each a post, a frame and a glass, and a halo) and
-- both characters (Mira with the halo of her lit lantern).
local function checkPond()
    local water = GameObject.Find("Water")
    local system = water and water:GetComponent(ReflectionSystem)
    if system == nil or system:GetReflectionCamera() == nil then
        Autoplay.Fail("the pond's water has no reflection")
        return
    end
    local meshes = system:GetReflectionCustomGeomtryProxies().Count
    local images = system:GetReflectionImageProxies().Count
    if meshes ~= 8 or images ~= 3 then
        Autoplay.Fail(("the pond reflects %d meshes and %d images, not 8 and 3"):format(meshes,
            images))
    end
end

-- The shed: the film on its wall until it hides, a tap on the lantern, the talk in bubbles over
-- Mira and the question; "Light it", then, asked again, "The mirror", which shows Mira.
local function playShed()
    picture("shed", 20)
    WaitGone("Film", 20)
    picture("shed-film-over", 10)
    Tap("BtnLantern")
    WaitShown("TalkBubble", 10)
    picture("shed-talk", 10)
    WaitShown("BtnAnswerLight", 20)
    picture("shed-question", 10)
    Tap("BtnAnswerLight")
    WaitGone("BtnAnswerLight", 10)
    picture("shed-lit", 30)
    Tap("BtnLantern")
    WaitShown("BtnAnswerMirror", 20)
    Tap("BtnAnswerMirror")
    WaitGone("BtnAnswerMirror", 10)
    picture("shed-mirror", 80)
end

-- Chapter 2: the wardrobe (the next outfit brought to the front, two accessories put on, the
-- effect quality slid down and up again), the walk from dusk into night, the letter with its
-- link to the second page, the lantern lit, and back to the list. The quick way goes straight
-- through the walk to the letter.
local function playChapterTwo(quick)
    Tap("BtnChapter2")
    WaitShown("ScreenChapter2", 60)
    WaitShown("BtnAccessory4", 30)
    if not quick then
        picture("wardrobe")
        Tap("BtnOutfitNext")
        picture("outfit", 30)
        Tap("BtnAccessory2")
        Tap("BtnAccessory3")
        picture("dressed", 30)
        -- Low effects: the details and sparkles go at once.
        local handle = Autoplay.ScreenPointOf("QualityHandle")
        local track = Autoplay.ScreenPointOf("QualitySlider")
        -- The handle starts at the high end: its mirror about the track's centre is the low end.
        Drag(handle, Vector2(math.max(2 * track.x - handle.x, 1), handle.y), 20)
        WaitUntil("the low quality level", function() return not shown("Sparkles") end, 5)
        picture("low-effects", 10)
        Drag(Autoplay.ScreenPointOf("QualityHandle"), Vector2(handle.x, handle.y), 20)
        WaitShown("Sparkles", 5)
    end
    -- The walk: dusk turns to night while the fireflies come out.
    Tap("BtnWalk")
    WaitShown("Walk", 10)
    if not quick then
        picture("dusk", 20)
        picture("night", 400)
        checkPond()
    end
    Tap("BtnShed")
    WaitShown("BtnLetter", 30)
    if not quick then
        playShed()
    end
    Tap("BtnLetter")
    WaitShown("Letter", 10)
    if not quick then
        picture("letter", 10)
        -- The underlined link turns the page: a tap on the drawn line itself.
        WaitShown("underline", 5)
        Autoplay.TapAt(Autoplay.ScreenPointOf("underline"))
        WaitGone("underline", 5)
        picture("letter-page2", 10)
    end
    Tap("BtnRead")
    WaitShown("Glow", 5)
    -- While the sparks of the lantern's effect still rise.
    picture("lantern", 30)
    Tap("BtnBack")
    WaitGone("ScreenChapter2", 30)
    WaitShown("ScreenChapters", 30)
end

-- The heap in use beside the resident set tells a leak from memory that the allocator keeps.
local CENSUS = "objects %d, bundles %d, textures %d, Lua %.0f KiB, process %.0f KiB (heap %.0f KiB)"

local function census()
    -- The first census collects the scripts' garbage; the destroyed screens that only it held
    -- are freed at the end of a frame, so the counts come from a second census after a few.
    Autoplay.TakeCensus()
    Frames(30)
    local c = Autoplay.TakeCensus()
    return c, CENSUS:format(c.objects, c.bundles, c.textures, c.luaKilobytes, c.processKilobytes,
        c.heapKilobytes)
end

-- Prints the lines of a census listing that one of two censuses has more often than the other.
local function printChanges(before, after)
    local counts = {}
    for line in before:gmatch("[^\n]+") do
        counts[line] = (counts[line] or 0) - 1
    end
    for line in after:gmatch("[^\n]+") do
        counts[line] = (counts[line] or 0) + 1
    end
    local changes = {}
    for line, count in pairs(counts) do
        if count ~= 0 then
            changes[#changes + 1] = ("%+d %s"):format(count, line)
        end
    end
    table.sort(changes)
    for _, change in ipairs(changes) do
        print("[Autoplay] soak change: " .. change)
    end
end

-- The round whose numbers the end of a soak must match.
local EARLY = 10

-- The rounds of a soak after which the game restarts: ten in all, the first just before round
-- EARLY and the last just before the final round, the others spread between. Both censuses
-- are so taken in the first round of a restarted game; a first start's own screens (the
-- privacy panel, the first patch, the locked chapter's toast) leave warm caches that no
-- restarted game has.
local function restartRounds(rounds)
    local after = {}
    local first, last = math.min(EARLY, rounds) - 1, rounds - 1
    for i = 0, 9 do
        local round = first + (last - first) * i // 9
        if round >= 1 then
            after[round] = true
        end
    end
    return after
end

-- Rounds of list, chapter and back with in-process restarts between them; the numbers at the
-- end must be those of round EARLY, memory within 5%.
local function soak(rounds)
    local restartAfter = restartRounds(rounds)
    local early, earlyText
    for round = 1, rounds do
        -- Chapter 2 first, as on the first pass; its badge and guide stay put away once played,
        -- across restarts too.
        playChapterTwo(true)
        Frames(10)
        playChapter(true)
        Frames(10)
        if round == math.min(EARLY, rounds) then
            early, earlyText = census()
            print(("[Autoplay] soak round %d: %s"):format(round, earlyText))
        end
        if restartAfter[round] then
            Autoplay.Note(("restarting after round %d"):format(round))
            Startup.Restart()
            WaitGone("ScreenChapters", 60)
            reachChapters()
        end
    end
    -- A soak of EARLY rounds or fewer took its one census at its end already.
    local late, lateText = early, earlyText
    if rounds > EARLY then
        late, lateText = census()
    end
    print(("[Autoplay] soak round %d: %s"):format(rounds, lateText))
    local function near(a, b)
        return math.abs(a - b) <= 0.05 * a
    end
    if late.objects ~= early.objects or late.bundles ~= early.bundles or
        late.textures ~= early.textures or not near(early.luaKilobytes, late.luaKilobytes) or
        not near(early.processKilobytes, late.processKilobytes) then
        printChanges(early.listing, late.listing)
        Autoplay.Fail(("the soak grew: round %d had %s, the end %s"):format(math.min(EARLY, rounds),
            earlyText, lateText))
    end
end

reachChapters()
if Autoplay.randomFrames > 0 then
    -- Random touches wherever they lead: nothing may crash or log an error.
    Scatter(Autoplay.randomFrames)
    return
end
-- The second update brought chapter 2: its card wears a red dot, and the guide leaves a hole
-- over it through which alone a press goes.
WaitShown("Guide", 30)
picture("guide", 10)
playChapterTwo(false)
WaitUntil("the badge to go", function() return not shown("NewDot") end, 5)
picture("badge-gone", 10)
if shown("BtnChapter3") then
    -- A locked chapter says so in a toast and stays on the list.
    Tap("BtnChapter3")
    WaitShown("Toast", 10)
    picture("locked", 20)
end
playChapter(false)
picture("back")
if Autoplay.soakRounds > 0 then
    picturing = false
    soak(Autoplay.soakRounds)
end
