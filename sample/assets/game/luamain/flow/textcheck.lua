-- The tester's text checker: checks the texts of a screen for the current locale, shows the
-- screenshot of its findings full-screen for marking by hand, and saves the marks over it.
--
-- From the console:
--   TextCheck.Check(screenObject, "ui/bag")            -- the texts of one screen
--   TextCheck.Check(screenObject, "ui/bag", {force = true, vertical = true, superUI = true})
--   TextCheck.Undo()  TextCheck.Save()  TextCheck.Close()
-- Records and screenshots go to RunTimeTextExceptionTool.rootPath.
local ui = require("flow.ui")

local tool = {}
local shown -- {screen = the overlay, close = its closer, setting = its RunTimeTextSetting}

-- The screenshot file of a screen found by an earlier check.
local function earlierFile(name)
    local records = RunTimeTextExceptionTool.m_exData
    for i = 0, records.Count - 1 do
        local record = records[i]
        if (record.screen == name or record.path == name) and record.imgPath ~= "" then
            return record.imgPath
        end
    end
    return ""
end

local function show(texture, file)
    tool.Close()
    ui.Open("assets/game/ui/textcheck.template", "TextCheck", function(screen, close)
        if not screen then
            return
        end
        local image = ui.Find(screen, "Shot", UIRawImage)
        local setting = screen:GetComponent(RunTimeTextSetting)
        image.texture = texture
        setting:SetData(image, file)
        shown = {screen = screen, close = close, setting = setting}
    end)
end

-- Checks `screenObject` under the name `name`; options: collect (frames the findings, checks
-- active texts only, on by default), force (a screenshot even without findings), vertical and
-- superUI (the tall-box and box-burst checks). Gives the check's result: 1 a new screenshot,
-- 2 an earlier one, 0 nothing to show.
function tool.Check(screenObject, name, options)
    options = options or {}
    RunTimeTextExceptionTool.gCollect = options.collect ~= false
    RunTimeTextExceptionTool.gVertical = options.vertical == true
    RunTimeTextExceptionTool.gSuperUI = options.superUI == true
    local answer = RunTimeTextExceptionTool.CheckScreen(screenObject, name, options.force == true)
    local result, texture, file = answer.Item1, answer.Item2, answer.Item3
    if result == 2 then
        file = earlierFile(name)
    end
    if result ~= 0 and texture then
        show(texture, file)
    end
    return result
end

function tool.Undo()
    if shown then
        shown.setting:ReBack()
    end
end

-- Writes the marked screenshot over its file; false without marks.
function tool.Save()
    return shown ~= nil and shown.setting:Save()
end

function tool.Close()
    if shown then
        shown.close()
        shown = nil
    end
end

TextCheck = tool
return tool
