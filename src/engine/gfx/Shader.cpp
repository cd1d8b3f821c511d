/*
 * Turns shader text into sub-shaders, passes and properties, and compiles GLSL programs from them
 * on demand. FromSource runs ShaderParser over the text and registers the result by name; Find
 * looks there first and then builds a built-in shader from embedded source. At draw time
 * ProgramFor picks the active sub-shader, works out the keyword variant and caches its program.
 * Global property values, global keywords and the name tables are function-local statics shared by
 * all shaders, with no locking. Text that fails to parse still yields a Shader, but one that draws
 * with the error shader.
 */
#include "engine/gfx/Shader.h"

#include <climits>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/gfx/BuiltinShaders.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/gfx/ShaderProgram.h"

namespace Vantor {

namespace {

constexpr std::string_view kErrorShaderName = "Hidden/InternalErrorShader";

// Gives each distinct name a small integer id. Ids are handed out in order of first use and never
// freed or reused, so they can be stored and used as vector indexes while the program runs.
struct NameTable {
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
    // Slot 0 is taken from the start, so the first interned name gets id 1 and 0 can mean "no
    // name" throughout this code.
    std::vector<std::string> names{""};

    int Intern(std::string_view name) {
        auto found = ids.find(name);
        if (found != ids.end()) {
            return found->second;
        }
        // The id is the index the name is about to get, so it must be read before the push.
        int id = static_cast<int>(names.size());
        names.emplace_back(name);
        ids.emplace(std::string(name), id);
        return id;
    }
    // Id 0, negative ids and unknown ids all give an empty string. The reference points into the
    // vector, so it holds only until a later Intern makes that vector grow.
    const std::string& Name(int id) const {
        static const std::string empty;
        return id > 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)]
                                                             : empty;
    }
};

// Property and keyword names have separate tables, so the same number can stand for a property in
// one and a keyword in the other; the ids must not be mixed.
NameTable& PropertyNames() {
    static NameTable table;
    return table;
}

NameTable& KeywordNames() {
    static NameTable table;
    return table;
}

struct GlobalState {
    PropertySheet sheet;
    // Indexed by keyword id and grown only when a keyword is enabled; an id past the end counts as
    // off.
    std::vector<bool> keywords;
    // INT_MAX means no limit, so every sub-shader passes the LOD test.
    int maximumLOD = INT_MAX;
};

GlobalState& GlobalShaderState() {
    static GlobalState state;
    return state;
}

struct ShaderTable {
    // Plain pointers that own nothing; ~Shader takes its own entry out. The map is declared before
    // builtins and so is destroyed after them, which keeps it usable if dropping the last Ref
    // there runs ~Shader.
    std::unordered_map<std::string, Shader*> byName;
    // Holds the built-in shaders that Find created, since byName does not keep them alive.
    std::vector<Ref<Shader>> builtins;
    // Keyed by the name declared inside the text, whereas includes is keyed by file name. Both
    // hold views, so the embedded text must outlive the table.
    std::unordered_map<std::string, std::string_view> builtinSources;
    std::unordered_map<std::string, std::string_view> includes;
    bool indexed = false;
};

ShaderTable& Table() {
    static ShaderTable table;
    return table;
}

/// The `#shader "Name"` line of a shader file, without parsing the rest.
std::string DeclaredName(std::string_view text) {
    size_t at = text.find("#shader");
    if (at == std::string_view::npos) {
        return {};
    }
    size_t open = text.find('"', at);
    size_t end = text.find('\n', at);
    // The opening quote has to be on the same line as the directive; a quote further down belongs
    // to something else and gives an empty name.
    if (open == std::string_view::npos || (end != std::string_view::npos && open > end)) {
        return {};
    }
    size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(open + 1, close - open - 1));
}

// Sorts the embedded files into shaders and includes on the first call and returns at once on
// later ones. Whatever reads builtinSources or includes has to call this first, or it finds them
// empty.
void IndexBuiltins() {
    ShaderTable& table = Table();
    if (table.indexed) {
        return;
    }
    table.indexed = true;
    for (const EmbeddedFile& file : BuiltinShaderFiles()) {
        if (EndsWith(file.name, ".shader")) {
            table.builtinSources[DeclaredName(file.text)] = file.text;
        } else {
            table.includes[std::string(file.name)] = file.text;
        }
    }
}

// Changes only A to Z and so does not depend on the locale; other bytes pass through unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Turns a Queue tag into a number: a known name with an optional offset, or a plain number.
// "Geometry+10" gives 2000 + 10 = 2010, "Transparent-5" gives 3000 - 5 = 2995, and "2500" gives
// 2500.
int QueueFromTag(std::string_view tag) {
    static const std::pair<std::string_view, int> named[] = {
        {"background", 1000},  {"geometry", 2000}, {"alphatest", 2450},
        {"transparent", 3000}, {"overlay", 4000},
    };
    std::string lower = Lower(tag);
    for (const auto& [name, queue] : named) {
        if (StartsWith(lower, name)) {
            std::string_view rest = std::string_view(lower).substr(name.size());
            if (rest.empty()) {
                return queue;
            }
            // Only a plus is cut off; a minus stays in the text and makes the parsed offset
            // negative. If the rest is no number, the search goes on and normally ends at the
            // default.
            if (auto offset = TryParseInt64(rest.front() == '+' ? rest.substr(1) : rest)) {
                return queue + static_cast<int>(*offset);
            }
        }
    }
    if (auto number = TryParseInt64(lower)) {
        return static_cast<int>(*number);
    }
    // Text that cannot be read counts as geometry, the same value renderQueue uses when there is
    // no tag.
    return 2000;
}

} // namespace

/// Reads the shader text format.
class ShaderParser {
public:
    // The text is kept as a view and must outlive the parser; the file name is copied.
    ShaderParser(Shader& shader, std::string_view text, std::string_view fileName)
        : m_Shader(shader)
        , m_Text(text)
        , m_File(fileName) {}

    void Parse();

private:
    // Leaves by exception with the file and the current line in front of the message. FromSource
    // catches it, so one bad line ends the whole parse.
    [[noreturn]] void Fail(std::string_view message) const {
        throw ParseError(Format("{}:{}: {}", m_File, m_Line, message));
    }
    std::vector<std::string> Tokens(std::string_view line) const;
    float Number(const std::string& token) const;
    ShaderStateValue
    StateValue(const std::string& token,
               const std::function<std::optional<float>(std::string_view)>& named) const;
    SubShaderInfo& CurrentSubShader();
    ShaderPassInfo& CurrentPass();
    void Directive(std::string_view line);
    void Property(const std::vector<std::string>& tokens);
    void Tags(const std::vector<std::string>& tokens, ShaderTags& tags) const;
    void Stencil(const std::vector<std::string>& tokens, ShaderPassState& state) const;
    void KeywordSet(const std::vector<std::string>& tokens, bool feature);
    std::string Glsl(size_t& offset);
    void ExpandIncludes(std::string_view source, std::string& out, int depth,
                        std::vector<std::string>& seen, int firstLine) const;
    void FinishPass();

    Shader& m_Shader;
    std::string_view m_Text;
    std::string m_File;
    // Number of the line last read, counted from 1. Parse and Glsl both advance it, and each must
    // do so once per line or messages and #line numbers drift.
    int m_Line = 0;
    // True from #pass until FinishPass; while it is set, the last pass of the last sub-shader is
    // the open one.
    bool m_InPass = false;
    // Set by an explicit #subshader, as opposed to the sub-shader that CurrentSubShader creates by
    // itself.
    bool m_HasSubShader = false;
};

// Splits a line at blanks and drops the quotes. A quoted part may hold blanks and may sit inside a
// token, so Queue="Geometry+1" becomes the single token Queue=Geometry+1, and "" becomes an empty
// token.
std::vector<std::string> ShaderParser::Tokens(std::string_view line) const {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        // A comment starts only where a token would start; two slashes in the middle of a token,
        // as in a//b, stay part of it.
        if (i >= line.size() || (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/')) {
            break;
        }
        std::string token;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    Fail("a quoted text is not closed");
                }
                token.append(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                token += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts finite numbers only, so infinity and NaN cannot become a property default or a LOD.
float ShaderParser::Number(const std::string& token) const {
    auto value = TryParseDouble(token);
    if (!value || !std::isfinite(*value)) {
        Fail(Format("\"{}\" is not a number", token));
    }
    return static_cast<float>(*value);
}

// Reads a render state value that is either fixed or taken from a property. The second member of
// the result is the property id, and 0 there marks a fixed value.
ShaderStateValue
ShaderParser::StateValue(const std::string& token,
                         const std::function<std::optional<float>(std::string_view)>& named) const {
    // "[_Cull]" becomes value 0 with the id of "_Cull". The size test leaves "[]" out, as it names
    // nothing.
    if (token.size() > 2 && token.front() == '[' && token.back() == ']') {
        return {0.0f, Shader::PropertyToID(token.substr(1, token.size() - 2))};
    }
    // Names are tried before numbers and arrive in lower case, so the keys in the lookup functions
    // below must be lower case too or they never match.
    if (auto value = named(Lower(token))) {
        return {*value, 0};
    }
    if (auto number = TryParseDouble(token)) {
        return {static_cast<float>(*number), 0};
    }
    Fail(Format("\"{}\" is not a value here", token));
}

namespace {

// Like the other lookups here, gives the enum value as a float, so that named values, numbers and
// property references all fit one ShaderStateValue. An unknown name gives nullopt, and StateValue
// then tries it as a number.
std::optional<float> BlendFactor(std::string_view name) {
    static const std::pair<std::string_view, BlendMode> table[] = {
        {"zero", BlendMode::Zero},
        {"one", BlendMode::One},
        {"dstcolor", BlendMode::DstColor},
        {"srccolor", BlendMode::SrcColor},
        {"oneminusdstcolor", BlendMode::OneMinusDstColor},
        {"srcalpha", BlendMode::SrcAlpha},
        {"oneminussrccolor", BlendMode::OneMinusSrcColor},
        {"dstalpha", BlendMode::DstAlpha},
        {"oneminusdstalpha", BlendMode::OneMinusDstAlpha},
        {"srcalphasaturate", BlendMode::SrcAlphaSaturate},
        {"oneminussrcalpha", BlendMode::OneMinusSrcAlpha},
    };
    for (const auto& [key, value] : table) {
        if (key == name) {
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

// Short and long spellings map to the same operation, so "sub" and "subtract" are interchangeable.
std::optional<float> BlendOperation(std::string_view name) {
    static const std::pair<std::string_view, BlendOp> table[] = {
        {"add", BlendOp::Add},
        {"sub", BlendOp::Subtract},
        {"subtract", BlendOp::Subtract},
        {"revsub", BlendOp::ReverseSubtract},
        {"reversesubtract", BlendOp::ReverseSubtract},
        {"min", BlendOp::Min},
        {"max", BlendOp::Max},
    };
    for (const auto& [key, value] : table) {
        if (key == name) {
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

std::optional<float> Cull(std::string_view name) {
    if (name == "off") {
        return static_cast<float>(CullMode::Off);
    }
    if (name == "front") {
        return static_cast<float>(CullMode::Front);
    }
    if (name == "back") {
        return static_cast<float>(CullMode::Back);
    }
    return std::nullopt;
}

std::optional<float> OnOff(std::string_view name) {
    if (name == "on") {
        return 1.0f;
    }
    if (name == "off") {
        return 0.0f;
    }
    return std::nullopt;
}

// Serves both #ztest and the stencil comp setting, so a name added here becomes valid in both.
std::optional<float> Compare(std::string_view name) {
    static const std::pair<std::string_view, CompareFunction> table[] = {
        {"off", CompareFunction::Disabled},
        {"disabled", CompareFunction::Disabled},
        {"never", CompareFunction::Never},
        {"less", CompareFunction::Less},
        {"equal", CompareFunction::Equal},
        {"lequal", CompareFunction::LessEqual},
        {"lessequal", CompareFunction::LessEqual},
        {"greater", CompareFunction::Greater},
        {"notequal", CompareFunction::NotEqual},
        {"gequal", CompareFunction::GreaterEqual},
        {"greaterequal", CompareFunction::GreaterEqual},
        {"always", CompareFunction::Always},
    };
    for (const auto& [key, value] : table) {
        if (key == name) {
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

std::optional<float> StencilOperation(std::string_view name) {
    static const std::pair<std::string_view, StencilOp> table[] = {
        {"keep", StencilOp::Keep},
        {"zero", StencilOp::Zero},
        {"replace", StencilOp::Replace},
        {"incrsat", StencilOp::IncrementSaturate},
        {"decrsat", StencilOp::DecrementSaturate},
        {"invert", StencilOp::Invert},
        {"incrwrap", StencilOp::IncrementWrap},
        {"decrwrap", StencilOp::DecrementWrap},
    };
    for (const auto& [key, value] : table) {
        if (key == name) {
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

// Builds a bit mask from channel letters in any order: r is 8, g is 4, b is 2 and a is 1, so "rgb"
// gives 8 + 4 + 2 = 14. Any other character gives nullopt, which lets StateValue read "15" as a
// number.
std::optional<float> ColorMask(std::string_view name) {
    if (name == "0") {
        return 0.0f;
    }
    int mask = 0;
    for (char c : name) {
        switch (c) {
        case 'r':
            mask |= 8;
            break;
        case 'g':
            mask |= 4;
            break;
        case 'b':
            mask |= 2;
            break;
        case 'a':
            mask |= 1;
            break;
        default:
            return std::nullopt;
        }
    }
    return static_cast<float>(mask);
}

// For settings that have no named values, such as a stencil reference or a depth offset: only a
// number or a [Property] is left.
std::optional<float> NoNames(std::string_view) {
    return std::nullopt;
}

} // namespace

// Creates a sub-shader when none exists yet, so a simple file can go straight to #pass, #tags or
// #lod without a #subshader line.
SubShaderInfo& ShaderParser::CurrentSubShader() {
    if (m_Shader.m_SubShaders.empty()) {
        m_Shader.m_SubShaders.emplace_back();
    }
    return m_Shader.m_SubShaders.back();
}

// Relies on the open pass being the last one of the last sub-shader, which is why #subshader and
// #pass call FinishPass before they add anything.
ShaderPassInfo& ShaderParser::CurrentPass() {
    if (!m_InPass) {
        Fail("this line belongs inside a #pass");
    }
    return *CurrentSubShader().passes.back();
}

// Reads name, type, defaults and an optional description, in that order. For "#property _Gloss
// Range 0 1 0.5 Shine" the numbers are tokens 3 to 5, so the limits are 0 and 1, the default is
// 0.5 and token 6 is the description.
void ShaderParser::Property(const std::vector<std::string>& tokens) {
    if (tokens.size() < 3) {
        Fail("#property needs a name, a type and a default");
    }
    ShaderPropertyInfo info;
    info.name = tokens[1];
    info.id = Shader::PropertyToID(info.name);
    std::string type = Lower(tokens[2]);
    // Index of the first token not yet used. Each branch moves it past its defaults, and whatever
    // stands there afterwards is the description.
    size_t next = 3;
    // Checks the count before reading, then fills the components that were not asked for with 0.
    auto numbers = [&](size_t count) {
        if (tokens.size() < next + count) {
            Fail(Format("#property {} needs {} default values", info.name, count));
        }
        float values[4] = {};
        for (size_t i = 0; i < count; ++i) {
            values[i] = Number(tokens[next++]);
        }
        return Vector4(values[0], values[1], values[2], values[3]);
    };
    if (type == "float") {
        info.type = ShaderPropertyType::Float;
        info.defaultValue = numbers(1);
    } else if (type == "int") {
        info.type = ShaderPropertyType::Int;
        info.defaultValue = numbers(1);
    } else if (type == "range") {
        info.type = ShaderPropertyType::Range;
        // The order in the file is minimum, maximum, default; the default comes third and is moved
        // to x, where the float types keep theirs.
        Vector4 range = numbers(3);
        info.rangeMin = range.x;
        info.rangeMax = range.y;
        info.defaultValue = {range.z, 0.0f, 0.0f, 0.0f};
    } else if (type == "color") {
        info.type = ShaderPropertyType::Color;
        info.defaultValue = numbers(4);
    } else if (type == "vector") {
        info.type = ShaderPropertyType::Vector;
        info.defaultValue = numbers(4);
    } else if (type == "texture" || type == "cube") {
        info.type = ShaderPropertyType::Texture;
        info.dimension = type == "cube" ? TextureDimension::Cube : TextureDimension::Tex2D;
        // The default texture name is optional but comes before the description, so a lone extra
        // token is taken as the texture name.
        if (tokens.size() > next) {
            info.defaultTexture = Lower(tokens[next++]);
        }
    } else {
        Fail(Format("\"{}\" is not a property type (float, int, range, color, vector, texture, "
                    "cube)",
                    tokens[2]));
    }
    if (tokens.size() > next) {
        info.description = tokens[next];
    }
    // A property declared twice keeps only the later declaration, which moves to the end of the
    // list.
    std::erase_if(m_Shader.m_Properties,
                  [&](const ShaderPropertyInfo& other) { return other.id == info.id; });
    m_Shader.m_Properties.push_back(std::move(info));
}

// Splits each token at its first '=', so a value may contain further ones or be empty, but a key
// may not be empty. Keys keep their case and are later compared exactly.
void ShaderParser::Tags(const std::vector<std::string>& tokens, ShaderTags& tags) const {
    for (size_t i = 1; i < tokens.size(); ++i) {
        size_t equals = tokens[i].find('=');
        if (equals == std::string::npos || equals == 0) {
            Fail(Format("\"{}\" is not a tag (Key=Value)", tokens[i]));
        }
        std::string key = tokens[i].substr(0, equals);
        std::string value = tokens[i].substr(equals + 1);
        // A repeated key replaces the earlier value. This has to come before the move below, which
        // empties the key.
        std::erase_if(tags, [&](const auto& tag) { return tag.first == key; });
        tags.emplace_back(std::move(key), std::move(value));
    }
}

void ShaderParser::Stencil(const std::vector<std::string>& tokens, ShaderPassState& state) const {
    // The directive word plus complete pairs makes an odd count; an even count means that a
    // setting lacks its value.
    if (tokens.size() % 2 != 1) {
        Fail("#stencil takes pairs: ref N readmask N writemask N comp F pass OP fail OP zfail OP");
    }
    // The line itself turns the stencil test on; settings it does not name keep the value they
    // had.
    state.stencil = true;
    for (size_t i = 1; i + 1 < tokens.size(); i += 2) {
        std::string key = Lower(tokens[i]);
        const std::string& value = tokens[i + 1];
        if (key == "ref") {
            state.stencilRef = StateValue(value, NoNames);
        } else if (key == "readmask") {
            state.stencilReadMask = StateValue(value, NoNames);
        } else if (key == "writemask") {
            state.stencilWriteMask = StateValue(value, NoNames);
        } else if (key == "comp") {
            state.stencilComp = StateValue(value, Compare);
        } else if (key == "pass") {
            state.stencilPass = StateValue(value, StencilOperation);
        } else if (key == "fail") {
            state.stencilFail = StateValue(value, StencilOperation);
        } else if (key == "zfail") {
            state.stencilZFail = StateValue(value, StencilOperation);
        } else {
            Fail(Format("\"{}\" is not a stencil setting", tokens[i]));
        }
    }
}

// Each keyword line adds one set to the open pass, and ProgramFor later picks one entry from each
// set. The order matters: the first enabled keyword wins, and entry 0 is the default.
void ShaderParser::KeywordSet(const std::vector<std::string>& tokens, bool feature) {
    std::vector<int> set;
    for (size_t i = 1; i < tokens.size(); ++i) {
        // A token of underscores only stands for "no keyword" and becomes id 0, which is never on
        // and defines nothing.
        bool none = !tokens[i].empty() && tokens[i].find_first_not_of('_') == std::string::npos;
        set.push_back(none ? 0 : Shader::KeywordToID(tokens[i]));
    }
    if (set.empty()) {
        Fail("a keyword line needs keywords");
    }
    // "#shader_feature FOO" becomes {0, FOO} and so has an off variant. "#multi_compile FOO" stays
    // {FOO}, which makes FOO the default and defines it in each variant.
    if (feature && set.size() == 1 && set[0] != 0) {
        set.insert(set.begin(), 0); // A lone feature is on or off.
    }
    CurrentPass().keywordSets.push_back(std::move(set));
}

// Copies GLSL text to out and replaces each include line by the file's own expanded text. The seen
// list is shared through the recursion, so a file goes in once per block even if several others
// include it. Errors carry the line of #endglsl, as m_Line has already reached it.
void ShaderParser::ExpandIncludes(std::string_view source, std::string& out, int depth,
                                  std::vector<std::string>& seen, int firstLine) const {
    // Bounds the recursion for long chains; a file that includes itself is already stopped by the
    // seen list.
    if (depth > 16) {
        Fail("includes nest too deeply");
    }
    IndexBuiltins();
    int line = firstLine;
    size_t at = 0;
    while (at < source.size()) {
        size_t end = source.find('\n', at);
        std::string_view text = source.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? source.size() : end + 1;
        std::string trimmed = Trim(text);
        if (StartsWith(trimmed, "#include")) {
            std::vector<std::string> tokens = Tokens(trimmed);
            if (tokens.size() != 2) {
                Fail("#include takes one file name in quotes");
            }
            auto found = Table().includes.find(tokens[1]);
            if (found == Table().includes.end()) {
                Fail(Format("there is no include file \"{}\"", tokens[1]));
            }
            if (std::find(seen.begin(), seen.end(), tokens[1]) == seen.end()) {
                // Recorded before the recursion, so that a cycle of includes ends at the second
                // visit.
                seen.push_back(tokens[1]);
                out += "#line 1\n";
                ExpandIncludes(found->second, out, depth + 1, seen, 1);
                out += Format("#line {}\n", line + 1);
            } else {
                // An include that was already expanded leaves an empty line, so the lines after it
                // keep their numbers without another #line.
                out += '\n';
            }
        } else {
            out.append(text);
            out += '\n';
        }
        ++line;
    }
}

// Takes the text from offset up to #endglsl and returns it with includes expanded. On return
// offset stands behind the closing line and m_Line has counted the block, so Parse can carry on
// from there.
std::string ShaderParser::Glsl(size_t& offset) {
    size_t start = offset;
    // m_Line is still the line of #glsl, and the block starts on the next one.
    int firstLine = m_Line + 1;
    while (offset < m_Text.size()) {
        size_t end = m_Text.find('\n', offset);
        size_t next = end == std::string_view::npos ? m_Text.size() : end + 1;
        std::string_view line = m_Text.substr(offset, next - offset);
        ++m_Line;
        // The closing word must stand alone on its line in lower case; with a trailing comment it
        // would count as GLSL.
        if (Trim(line) == "#endglsl") {
            std::string_view body = m_Text.substr(start, offset - start);
            offset = next;
            std::string out;
            std::vector<std::string> seen;
            out += Format("#line {}\n", firstLine);
            ExpandIncludes(body, out, 0, seen, firstLine);
            return out;
        }
        offset = next;
    }
    Fail("#glsl is not closed by #endglsl");
}

// Closes the open pass and checks it; with none open it does nothing. It runs at #endpass, at the
// next #pass or #subshader and at the end of the text, so #endpass is optional.
void ShaderParser::FinishPass() {
    if (!m_InPass) {
        return;
    }
    ShaderPassInfo& pass = CurrentPass();
    // Glsl puts a #line in front of its result, so even an empty block gives a non-empty source;
    // only a missing block ends here.
    if (pass.source.empty()) {
        Fail(Format("pass \"{}\" has no #glsl block", pass.name));
    }
    for (const auto& [key, value] : pass.tags) {
        if (key == "LightMode") {
            pass.lightMode = value;
        }
    }
    // A pass without a LightMode tag gets this name, so FindPassByLightMode can still find it.
    if (pass.lightMode.empty()) {
        pass.lightMode = "SRPDefaultUnlit";
    }
    // Cleared last, because CurrentPass fails once no pass is open.
    m_InPass = false;
}

void ShaderParser::Directive(std::string_view line) {
    std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) {
        return;
    }
    const std::string keyword = Lower(tokens[0]);
    // The count includes the directive word, so need(2) asks for one value, and the message
    // subtracts 1.
    auto need = [&](size_t count) {
        if (tokens.size() < count) {
            Fail(Format("{} needs {} values", tokens[0], count - 1));
        }
    };
    if (keyword == "#shader") {
        need(2);
        m_Shader.name = tokens[1];
    } else if (keyword == "#fallback") {
        need(2);
        // An empty name means no fallback, and Active stops its search there.
        m_Shader.m_Fallback = Lower(tokens[1]) == "off" ? "" : tokens[1];
    } else if (keyword == "#property") {
        Property(tokens);
    } else if (keyword == "#subshader") {
        FinishPass();
        // The first #subshader of a file without an implied one adds nothing here and leaves it to
        // the call below; each later one starts a new entry.
        if (m_HasSubShader || !m_Shader.m_SubShaders.empty()) {
            m_Shader.m_SubShaders.emplace_back();
        }
        m_HasSubShader = true;
        CurrentSubShader();
    } else if (keyword == "#lod") {
        need(2);
        CurrentSubShader().lod = static_cast<int>(Number(tokens[1]));
    } else if (keyword == "#tags") {
        // The same directive serves both levels: inside an open pass it tags the pass, before
        // #pass or after #endpass it tags the sub-shader.
        Tags(tokens, m_InPass ? CurrentPass().tags : CurrentSubShader().tags);
    } else if (keyword == "#pass") {
        FinishPass();
        // Passes live behind shared pointers, so their addresses stay put as the list grows; the
        // program cache uses these addresses as keys.
        auto pass = std::make_shared<ShaderPassInfo>();
        pass->name = tokens.size() > 1 ? tokens[1] : "";
        pass->fileName = m_File;
        CurrentSubShader().passes.push_back(pass);
        m_InPass = true;
    } else if (keyword == "#endpass") {
        FinishPass();
    } else if (keyword == "#blend") {
        need(2);
        ShaderPassState& state = CurrentPass().state;
        // "#blend off" has only one value, so it has to return before the check for two.
        if (Lower(tokens[1]) == "off") {
            state.blend = false;
            return;
        }
        need(3);
        state.blend = true;
        state.srcColor = StateValue(tokens[1], BlendFactor);
        state.dstColor = StateValue(tokens[2], BlendFactor);
        // Two factors serve colour and alpha alike; with four, the last two are for alpha. "#blend
        // SrcAlpha OneMinusSrcAlpha" has 3 tokens, so alpha copies the colour factors.
        state.separateAlpha = tokens.size() >= 5;
        state.srcAlpha = state.separateAlpha ? StateValue(tokens[3], BlendFactor) : state.srcColor;
        state.dstAlpha = state.separateAlpha ? StateValue(tokens[4], BlendFactor) : state.dstColor;
    } else if (keyword == "#blendop") {
        need(2);
        ShaderPassState& state = CurrentPass().state;
        state.colorOp = StateValue(tokens[1], BlendOperation);
        // With a single operation, alpha uses the one given for colour.
        state.alphaOp = tokens.size() >= 3 ? StateValue(tokens[2], BlendOperation) : state.colorOp;
    } else if (keyword == "#cull") {
        need(2);
        CurrentPass().state.cull = StateValue(tokens[1], Cull);
    } else if (keyword == "#zwrite") {
        need(2);
        CurrentPass().state.zWrite = StateValue(tokens[1], OnOff);
    } else if (keyword == "#ztest") {
        need(2);
        CurrentPass().state.zTest = StateValue(tokens[1], Compare);
    } else if (keyword == "#offset") {
        need(3);
        CurrentPass().state.offsetFactor = StateValue(tokens[1], NoNames);
        CurrentPass().state.offsetUnits = StateValue(tokens[2], NoNames);
    } else if (keyword == "#colormask") {
        need(2);
        CurrentPass().state.colorMask = StateValue(tokens[1], ColorMask);
    } else if (keyword == "#stencil") {
        Stencil(tokens, CurrentPass().state);
    } else if (keyword == "#multi_compile") {
        KeywordSet(tokens, false);
    } else if (keyword == "#shader_feature") {
        KeywordSet(tokens, true);
    } else {
        Fail(Format("\"{}\" is not a shader directive", tokens[0]));
    }
}

// Walks the text line by line, handing directives to Directive and whole GLSL blocks to Glsl. The
// checks that need the complete file come after the loop.
void ShaderParser::Parse() {
    size_t offset = 0;
    while (offset < m_Text.size()) {
        size_t end = m_Text.find('\n', offset);
        size_t next = end == std::string_view::npos ? m_Text.size() : end + 1;
        std::string line = Trim(m_Text.substr(offset, next - offset));
        offset = next;
        ++m_Line;
        if (line.empty() || StartsWith(line, "//")) {
            continue;
        }
        // Handled here and not in Directive because the block spans lines and has to move offset.
        // The source is assigned, so a second block in the same pass replaces the first.
        if (line == "#glsl") {
            CurrentPass().source = Glsl(offset);
            continue;
        }
        if (line.front() != '#') {
            Fail("outside #glsl blocks only directives and comments are allowed");
        }
        Directive(line);
    }
    // Closes a pass that ends with the file, and so also checks that it has a source.
    FinishPass();
    if (m_Shader.name.empty()) {
        Fail("the file has no #shader \"Name\" line");
    }
    if (m_Shader.m_SubShaders.empty() || m_Shader.m_SubShaders.front().passes.empty()) {
        Fail("the shader has no pass");
    }
}

/// Compiled programs of one pass, by keyword variant.
struct Shader::Variants {
    // One compiled variant, or the memory of a failed attempt, in which case program is null.
    struct Entry {
        std::unique_ptr<ShaderProgram> program;
        bool failed = false;
    };
    // Keyed first by the pass address and then by the variant key from ProgramFor. A variant key
    // means something only within its pass, since it depends on that pass's keyword sets.
    std::unordered_map<const ShaderPassInfo*, std::unordered_map<uint64_t, Entry>> passes;
    // The context generation the programs belong to; ProgramFor empties the cache when it differs
    // from the current one.
    uint32_t generation = 0;
};

// Variants is defined only in this source file, so the constructor and destructor have to be
// defined here too, where the type is complete.
Shader::Shader() : m_Variants(std::make_unique<Variants>()) {}

Shader::~Shader() {
    auto& byName = Table().byName;
    auto found = byName.find(name);
    // A later shader of the same name may have taken over the entry; in that case it has to stay.
    if (found != byName.end() && found->second == this) {
        byName.erase(found);
    }
}

void Shader::Reset() {
    m_Fallback.clear();
    m_Properties.clear();
    m_SubShaders.clear();
    m_Errors.clear();
    // The cache goes together with the sub-shaders, because its keys are addresses of passes that
    // were just released.
    m_Variants = std::make_unique<Variants>();
}

// A non-empty m_Errors is what makes ProgramFor hand out the error shader. The log line comes
// first because the text is moved afterwards.
void Shader::MarkBroken(std::string error) {
    Log::Error(Format("shader \"{}\": {}", name, error));
    m_Errors.push_back(std::move(error));
}

// Does not pass parse errors on: the caller gets a shader in any case, and a broken one has its
// error logged and recorded.
Ref<Shader> Shader::FromSource(std::string_view text, std::string_view fileName) {
    auto shader = MakeRef<Shader>();
    // The name is read before parsing, so that a text that fails halfway can still be reported and
    // found under it.
    shader->name = DeclaredName(text);
    try {
        ShaderParser parser(*shader, text, fileName);
        parser.Parse();
    } catch (const Error& error) {
        std::string shaderName = shader->name;
        // Drops whatever was parsed before the error, so that no half-built pass can be drawn.
        shader->Reset();
        shader->name = shaderName.empty() ? std::string(fileName) : shaderName;
        shader->MarkBroken(error.Message());
    }
    if (!shader->name.empty()) {
        // Broken shaders are registered as well. A shader of the same name already listed is
        // replaced in the map but not destroyed.
        Table().byName[shader->name] = shader.Get();
    }
    return shader;
}

// Returns a pointer the caller does not own, or null for an unknown name. Loaded shaders win over
// built-in ones of the same name, which are parsed only when first asked for.
Shader* Shader::Find(std::string_view name) {
    ShaderTable& table = Table();
    auto found = table.byName.find(std::string(name));
    // An entry may point to a shader already marked as destroyed; it is passed over, and a
    // built-in of that name can take its place.
    if (found != table.byName.end() && !found->second->IsDestroyed()) {
        return found->second;
    }
    IndexBuiltins();
    auto source = table.builtinSources.find(std::string(name));
    if (source == table.builtinSources.end()) {
        return nullptr;
    }
    Ref<Shader> shader = FromSource(source->second, std::string(name) + " (built-in)");
    shader->hideFlags = HideFlags::HideAndDontSave;
    // Without this reference the shader would lose its last owner when the local Ref goes, and the
    // returned pointer would dangle.
    table.builtins.push_back(shader);
    return shader.Get();
}

Shader* Shader::ErrorShader() {
    // The lookup runs once and its result is kept, null included, so a missing error shader is
    // logged a single time.
    static Shader* error = [] {
        Shader* shader = Find(kErrorShaderName);
        if (!shader) {
            Log::Error("the built-in error shader is missing");
        }
        return shader;
    }();
    return error;
}

int Shader::PropertyToID(std::string_view name) {
    return PropertyNames().Intern(name);
}

const std::string& Shader::PropertyName(int id) {
    return PropertyNames().Name(id);
}

int Shader::KeywordToID(std::string_view keyword) {
    return KeywordNames().Intern(keyword);
}

const std::string& Shader::KeywordName(int id) {
    return KeywordNames().Name(id);
}

void Shader::SetMaximumLOD(int lod) {
    m_MaximumLOD = lod;
}

int Shader::globalMaximumLOD() {
    return GlobalShaderState().maximumLOD;
}

// Clears values, keywords and the LOD limit but leaves the name tables alone, so ids stored
// elsewhere stay valid.
void Shader::ResetGlobalState() {
    GlobalState& state = GlobalShaderState();
    state.sheet.Clear();
    state.keywords.clear();
    state.maximumLOD = INT_MAX;
}

void Shader::SetGlobalMaximumLOD(int lod) {
    GlobalShaderState().maximumLOD = lod;
}

// Takes the first sub-shader, in file order, whose LOD fits the limit. With LODs 600 and 300 and a
// limit of 400 the result is 1; -1 means that none fits.
int Shader::activeSubshaderIndex() const {
    // A shader's own limit of 0 or more replaces the global one, even when it is higher; a
    // negative one means follow the global limit.
    int limit = m_MaximumLOD >= 0 ? m_MaximumLOD : GlobalShaderState().maximumLOD;
    for (size_t i = 0; i < m_SubShaders.size(); ++i) {
        // A sub-shader with LOD 0 fits under any limit, even a negative global one.
        if (m_SubShaders[i].lod <= limit || m_SubShaders[i].lod == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

/// The sub-shader that draws: this shader's, or its fallback's when none is allowed.
std::pair<const Shader*, int> Active(const Shader& shader) {
    const Shader* current = &shader;
    // Looks at the shader itself and at most three fallbacks, so shaders that name each other as
    // fallback cannot loop forever.
    for (int depth = 0; depth < 4 && current; ++depth) {
        int index = current->activeSubshaderIndex();
        if (index >= 0) {
            return {current, index};
        }
        current = current->fallbackName().empty() ? nullptr : Shader::Find(current->fallbackName());
    }
    return {nullptr, -1};
}

} // namespace

int Shader::renderQueue() const {
    std::string queue = GetTag("Queue");
    return queue.empty() ? 2000 : QueueFromTag(queue);
}

// Reads from the active sub-shader, which may belong to a fallback. Tag names are compared with
// case, and a missing tag gives an empty string.
std::string Shader::GetTag(std::string_view tag) const {
    auto [shader, index] = Active(*this);
    if (!shader) {
        return {};
    }
    for (const auto& [key, value] : shader->m_SubShaders[static_cast<size_t>(index)].tags) {
        if (key == tag) {
            return value;
        }
    }
    return {};
}

int Shader::passCount() const {
    auto [shader, index] = Active(*this);
    return shader ? static_cast<int>(shader->m_SubShaders[static_cast<size_t>(index)].passes.size())
                  : 0;
}

// The index counts within the active sub-shader, so the same number can mean another pass after a
// LOD limit changes. An index out of range gives null.
const ShaderPassInfo* Shader::GetPass(int pass) const {
    auto [shader, index] = Active(*this);
    if (!shader) {
        return nullptr;
    }
    const auto& passes = shader->m_SubShaders[static_cast<size_t>(index)].passes;
    return pass >= 0 && pass < static_cast<int>(passes.size())
               ? passes[static_cast<size_t>(pass)].get()
               : nullptr;
}

int Shader::FindPassByLightMode(std::string_view lightMode) const {
    int count = passCount();
    for (int i = 0; i < count; ++i) {
        // GetPass cannot return null here, as i stays below passCount and both use the same active
        // sub-shader.
        if (GetPass(i)->lightMode == lightMode) {
            return i;
        }
    }
    return -1;
}

// Pass names match without regard to case, unlike light modes and tags.
int Shader::FindPass(std::string_view passName) const {
    int count = passCount();
    for (int i = 0; i < count; ++i) {
        if (EqualsIgnoreCase(GetPass(i)->name, passName)) {
            return i;
        }
    }
    return -1;
}

std::string Shader::FindPassTagValue(int pass, std::string_view tag) const {
    if (const ShaderPassInfo* info = GetPass(pass)) {
        for (const auto& [key, value] : info->tags) {
            if (key == tag) {
                return value;
            }
        }
    }
    return {};
}

// Looks only at the properties this shader declares; unlike the pass lookups, it does not follow
// the fallback.
int Shader::FindPropertyIndex(std::string_view propertyName) const {
    for (size_t i = 0; i < m_Properties.size(); ++i) {
        if (m_Properties[i].name == propertyName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const ShaderPropertyInfo* Shader::FindProperty(int id) const {
    for (const ShaderPropertyInfo& info : m_Properties) {
        if (info.id == id) {
            return &info;
        }
    }
    return nullptr;
}

// Unlike FindPropertyIndex, which answers -1 for an unknown name, a bad index throws here, so that
// -1 cannot be passed on unnoticed.
std::string Shader::GetPropertyName(int index) const {
    if (index < 0 || index >= GetPropertyCount()) {
        throw IndexError(Format("property index {} is out of range (the shader has {})", index,
                                GetPropertyCount()));
    }
    return m_Properties[static_cast<size_t>(index)].name;
}

ShaderPropertyType Shader::GetPropertyType(int index) const {
    if (index < 0 || index >= GetPropertyCount()) {
        throw IndexError(Format("property index {} is out of range (the shader has {})", index,
                                GetPropertyCount()));
    }
    return m_Properties[static_cast<size_t>(index)].type;
}

void Shader::SetGlobalFloat(int id, float value) {
    GlobalShaderState().sheet.SetFloat(id, value);
}

// Integers are kept as floats, which are exact only up to 16777216; 16777217 would be stored as
// 16777216.
void Shader::SetGlobalInt(int id, int value) {
    GlobalShaderState().sheet.SetFloat(id, static_cast<float>(value));
}

void Shader::SetGlobalVector(int id, Vector4 value) {
    GlobalShaderState().sheet.SetVector(id, value);
}

void Shader::SetGlobalColor(int id, Color value) {
    GlobalShaderState().sheet.SetColor(id, value);
}

void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    GlobalShaderState().sheet.SetMatrix(id, value);
}

void Shader::SetGlobalTexture(int id, Texture* texture) {
    GlobalShaderState().sheet.SetTexture(id, texture);
}

void Shader::SetGlobalFloatArray(int id, std::vector<float> values) {
    GlobalShaderState().sheet.SetFloatArray(id, std::move(values));
}

void Shader::SetGlobalVectorArray(int id, std::vector<Vector4> values) {
    GlobalShaderState().sheet.SetVectorArray(id, std::move(values));
}

void Shader::SetGlobalVectorArray(int id, std::span<const Vector4> values) {
    GlobalShaderState().sheet.SetVectorArray(id, values);
}

void Shader::SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values) {
    GlobalShaderState().sheet.SetMatrixArray(id, std::move(values));
}

// Any kind except a texture answers with the x of its vector, so a global set as a vector can be
// read as a float. An unset id gives 0.
float Shader::GetGlobalFloat(int id) {
    const PropertySheet::Value* value = GlobalShaderState().sheet.Find(id);
    return value && value->kind != PropertySheet::Kind::Texture ? value->vector.x : 0.0f;
}

int Shader::GetGlobalInt(int id) {
    return Mathf::FloatToInt(GetGlobalFloat(id));
}

Vector4 Shader::GetGlobalVector(int id) {
    const PropertySheet::Value* value = GlobalShaderState().sheet.Find(id);
    return value && value->kind != PropertySheet::Kind::Texture ? value->vector : Vector4::zero;
}

Color Shader::GetGlobalColor(int id) {
    return Color(GetGlobalVector(id));
}

// Asks for the matrix kind only and falls back to identity, so a caller can multiply by the result
// without a check.
Matrix4x4 Shader::GetGlobalMatrix(int id) {
    const PropertySheet::Value* value =
        GlobalShaderState().sheet.Find(id, PropertySheet::Kind::Matrix);
    return value ? value->matrix : Matrix4x4::identity;
}

Texture* Shader::GetGlobalTexture(int id) {
    const PropertySheet::Value* value =
        GlobalShaderState().sheet.Find(id, PropertySheet::Kind::Texture);
    return value ? value->texture.Get() : nullptr;
}

std::vector<float> Shader::GetGlobalFloatArray(int id) {
    const PropertySheet::Value* value =
        GlobalShaderState().sheet.Find(id, PropertySheet::Kind::FloatArray);
    return value ? value->floats : std::vector<float>();
}

std::vector<Vector4> Shader::GetGlobalVectorArray(int id) {
    const PropertySheet::Value* value =
        GlobalShaderState().sheet.Find(id, PropertySheet::Kind::VectorArray);
    return value ? value->vectors : std::vector<Vector4>();
}

std::vector<Matrix4x4> Shader::GetGlobalMatrixArray(int id) {
    const PropertySheet::Value* value =
        GlobalShaderState().sheet.Find(id, PropertySheet::Kind::MatrixArray);
    return value ? value->matrices : std::vector<Matrix4x4>();
}

// Turns a keyword on for all shaders. ProgramFor tests global keywords at each call, so the next
// program it picks already follows the change.
void Shader::EnableKeyword(std::string_view keyword) {
    auto id = static_cast<size_t>(KeywordToID(keyword));
    auto& keywords = GlobalShaderState().keywords;
    // The list must reach the id itself: for id 5 it grows to 6 entries, with the new ones off.
    if (keywords.size() <= id) {
        keywords.resize(id + 1, false);
    }
    keywords[id] = true;
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto id = static_cast<size_t>(KeywordToID(keyword));
    auto& keywords = GlobalShaderState().keywords;
    // An id past the end was never enabled and is already off, so the list need not grow.
    if (id < keywords.size()) {
        keywords[id] = false;
    }
}

// The name is interned even when nobody has used it before, so asking about a new keyword adds it
// to the table.
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return IsKeywordEnabled(KeywordToID(keyword));
}

bool Shader::IsKeywordEnabled(int keywordId) noexcept {
    const auto& keywords = GlobalShaderState().keywords;
    // Id 0 stands for "no keyword" and is never on. The upper check covers keywords that were
    // interned but never enabled.
    return keywordId > 0 && static_cast<size_t>(keywordId) < keywords.size() &&
           keywords[static_cast<size_t>(keywordId)];
}

std::vector<std::string> Shader::enabledGlobalKeywords() {
    std::vector<std::string> names;
    const auto& keywords = GlobalShaderState().keywords;
    // Starts at 1 to leave out the empty name; the result is in id order, which is the order in
    // which keywords were first seen.
    for (size_t id = 1; id < keywords.size(); ++id) {
        if (keywords[id]) {
            names.push_back(KeywordName(static_cast<int>(id)));
        }
    }
    return names;
}

const PropertySheet& Shader::Globals() {
    return Vantor::GlobalShaderState().sheet;
}

namespace {

// Builds the full text for one stage. Both stages come from the same GLSL block, and only the
// VERTEX or FRAGMENT define tells them apart.
std::string StageSource(const ShaderPassInfo& pass, const char* stage,
                        const std::vector<int>& keywords, bool instanced) {
    IndexBuiltins();
    // GLSL ES requires the version line before everything else in the source.
    std::string source = "#version 300 es\n";
    source += Format("#define {} 1\n", stage);
    // The defines go in before the shared text and the pass, so that #if blocks in both can test
    // them.
    for (int keyword : keywords) {
        source += Format("#define {} 1\n", Shader::KeywordName(keyword));
    }
    if (instanced) {
        source += "#define INSTANCING_ON 1\n";
    }
    // GLSL ES 3.00 gives these sampler types no default precision, so a shader that uses them
    // would not compile without one.
    source += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
              "precision highp sampler3D;\n";
    auto core = Table().includes.find("Core.glsl");
    if (core != Table().includes.end()) {
        source += "#line 1\n";
        // Goes in as it stands, without ExpandIncludes, so an #include line in this file would
        // reach the compiler unexpanded.
        source.append(core->second);
        source += '\n';
    }
    // Starts with its own #line, which sets the numbering back to lines of the shader file after
    // the shared text.
    source += pass.source;
    return source;
}

} // namespace

// Returns the program for a pass and the current keywords, compiling it on first use. The
// material's keyword ids must be sorted upwards, since they are searched by bisection. The result
// is owned by the cache and can be null.
ShaderProgram* Shader::ProgramFor(int passIndex, const std::vector<int>& materialKeywords,
                                  bool instanced) {
    // Only asks for a context and does not create one.
    if (!Display::HasContext()) {
        return nullptr;
    }
    auto fallbackToError = [&]() -> ShaderProgram* {
        Shader* error = ErrorShader();
        // The comparison with this stops endless recursion when the error shader itself is the one
        // that fails; the result is then null.
        return error && error != this ? error->ProgramFor(0, {}, instanced) : nullptr;
    };
    // Has to come before the pass lookup: a shader that failed to parse has no passes, and would
    // return null instead of the error shader.
    if (!m_Errors.empty()) {
        return fallbackToError();
    }
    auto [owner, subshader] = Active(*this);
    if (!owner) {
        return fallbackToError();
    }
    const ShaderPassInfo* pass = GetPass(passIndex);
    if (!pass) {
        // A pass index out of range is no compile problem, so it gives null and not the error
        // shader.
        return nullptr;
    }
    // Programs are cached in the shader that owns the pass, so several shaders with the same
    // fallback share its compiled variants.
    Shader& compiler = const_cast<Shader&>(*owner);
    Variants& variants = *compiler.m_Variants;
    if (variants.generation != Display::ContextGeneration()) {
        variants.passes.clear(); // Programs of a closed context are gone.
        variants.generation = Display::ContextGeneration();
    }
    // The variant: in each keyword set, the first keyword that is on, else the set's first.
    uint64_t key = instanced ? 1 : 0;
    std::vector<int> chosen;
    for (const std::vector<int>& set : pass->keywordSets) {
        size_t pick = 0;
        for (size_t i = 0; i < set.size(); ++i) {
            int keyword = set[i];
            // A keyword counts as on if either the material or the global state enables it; id 0
            // is left out of the search.
            bool on = keyword != 0 && (std::binary_search(materialKeywords.begin(),
                                                          materialKeywords.end(), keyword) ||
                                       IsKeywordEnabled(keyword));
            if (on) {
                pick = i;
                break;
            }
        }
        key = key * (set.size() + 1) + pick + 1;
        // Id 0 still counts in the key but produces no define.
        if (set[pick] != 0) {
            chosen.push_back(set[pick]);
        }
    }
    auto& entries = variants.passes[pass];
    auto found = entries.find(key);
    if (found == entries.end()) {
        Variants::Entry entry;
        std::string error;
        entry.program =
            ShaderProgram::Build(StageSource(*pass, "VERTEX", chosen, instanced),
                                 StageSource(*pass, "FRAGMENT", chosen, instanced), error);
        if (!entry.program) {
            // The failure is stored like a program, so a broken variant is compiled and logged
            // once and not each time it is asked for.
            entry.failed = true;
            std::string keywords;
            for (int keyword : chosen) {
                keywords += " " + KeywordName(keyword);
            }
            Log::Error(Format("shader \"{}\" pass \"{}\"{} does not compile ({}): {}", owner->name,
                              pass->name, keywords.empty() ? "" : " with" + keywords,
                              pass->fileName, error));
        }
        found = entries.emplace(key, std::move(entry)).first;
    }
    // Reached on the first failure and on later requests alike; one bad variant leaves the
    // shader's other variants usable.
    if (found->second.failed) {
        return fallbackToError();
    }
    return found->second.program.get();
}

} // namespace Vantor
