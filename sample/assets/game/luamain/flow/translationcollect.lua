-- The translation collector's side of the game: its notices shown as toasts, its confirmations
-- waiting for the tester's answer, and its text keys given back as they were found.
local ui = require("flow.ui")

local manager = {}

-- A tip: the text over everything for a moment.
function manager.ShowNotifyTips(text)
    ui.Toast(text)
end

-- A question: shown like a tip, then answered from the console with
-- `TranslationCollectManager.Answer(true)` (or false). A newer question replaces an older one.
local pending
function manager.ShowNotifyBox(text, callback)
    pending = callback
    ui.Toast(text)
end

function manager.Answer(yes)
    local callback = pending
    pending = nil
    if callback then
        callback(yes)
    end
end

-- The keys as the collector found them: this game's texts need no correction.
function manager.QueryRawText(triples)
    local answer = {}
    for i = 0, triples.Count - 1 do
        local triple = triples[i]
        answer[#answer + 1] = {text = triple.Item1, key = triple.Item2, rawText = triple.Item3}
    end
    return answer
end

TranslationCollectManager = manager
return manager
