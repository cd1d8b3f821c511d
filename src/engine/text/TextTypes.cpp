/*
 * Describes the text types to the reflection registry and sets up the import of font files. Each
 * Describe function fills the builder of one type with names and the members behind them, and
 * RegisterTextTypes runs the registrations in order, then ties font file endings to one importer.
 * The free functions in the unnamed namespace stand between the two: they give overloaded methods,
 * constructors and list accessors a plain signature that the builder can take by address. Members
 * marked Script alone differ from those that are also marked Stored, so the flags matter as much
 * as the names.
 */
#include "engine/text/TextTypes.h"

#include "engine/asset/AssetImporters.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"

namespace Vantor {

// Each string is the name registered for its value. The name and the number are independent, so
// renaming a string here leaves the enum's number as it was.
void Describe(TypeBuilder<FontStyle>& type) {
    type.Value("Normal", FontStyle::Normal)
        .Value("Bold", FontStyle::Bold)
        .Value("Italic", FontStyle::Italic)
        .Value("BoldAndItalic", FontStyle::BoldAndItalic)
        .Value("Outline", FontStyle::Outline);
}

// The values run row by row from the top, so value / 3 gives the row and value % 3 the column:
// MiddleRight is 5, which is row 1 and column 2. An anchor added in between would break that
// arithmetic.
void Describe(TypeBuilder<TextAnchor>& type) {
    type.Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

// Overflow is a name in both wrap modes. They don't clash because each enum is a type of its own
// with its own builder.
void Describe(TypeBuilder<HorizontalWrapMode>& type) {
    type.Value("Wrap", HorizontalWrapMode::Wrap).Value("Overflow", HorizontalWrapMode::Overflow);
}

void Describe(TypeBuilder<VerticalWrapMode>& type) {
    type.Value("Truncate", VerticalWrapMode::Truncate)
        .Value("Overflow", VerticalWrapMode::Overflow);
}

// simpleVert is a static function offered as a property. It builds a new default vertex at each
// read, so it has no state to store and carries Script alone.
void UIVertex::Describe(TypeBuilder<UIVertex>& type) {
    type.Field("position", &UIVertex::position, Stored | Script)
        .Field("normal", &UIVertex::normal, Stored | Script)
        .Field("tangent", &UIVertex::tangent, Stored | Script)
        .Field("color", &UIVertex::color, Stored | Script)
        .Field("uv0", &UIVertex::uv0, Stored | Script)
        .Field("uv1", &UIVertex::uv1, Stored | Script)
        .Field("uv2", &UIVertex::uv2, Stored | Script)
        .Field("uv3", &UIVertex::uv3, Stored | Script)
        .Property("simpleVert", &UIVertex::simpleVert, Script)
        .Constructor<>();
}

void Describe(TypeBuilder<UICharInfo>& type) {
    type.Field("cursorPos", &UICharInfo::cursorPos, Stored | Script)
        .Field("charWidth", &UICharInfo::charWidth, Stored | Script)
        .Constructor<>();
}

void Describe(TypeBuilder<UILineInfo>& type) {
    type.Field("startCharIdx", &UILineInfo::startCharIdx, Stored | Script)
        .Field("height", &UILineInfo::height, Stored | Script)
        .Field("topY", &UILineInfo::topY, Stored | Script)
        .Field("leading", &UILineInfo::leading, Stored | Script)
        .Constructor<>();
}

// These fields carry Script without Stored, unlike those of UICharInfo and UILineInfo above.
void Describe(TypeBuilder<CharacterInfo>& type) {
    type.Field("index", &CharacterInfo::index, Script)
        .Field("size", &CharacterInfo::size, Script)
        .Field("style", &CharacterInfo::style, Script)
        .Field("advance", &CharacterInfo::advance, Script)
        .Field("glyphWidth", &CharacterInfo::glyphWidth, Script)
        .Field("glyphHeight", &CharacterInfo::glyphHeight, Script)
        .Field("bearing", &CharacterInfo::bearing, Script)
        .Field("minX", &CharacterInfo::minX, Script)
        .Field("maxX", &CharacterInfo::maxX, Script)
        .Field("minY", &CharacterInfo::minY, Script)
        .Field("maxY", &CharacterInfo::maxY, Script)
        .Field("uvBottomLeft", &CharacterInfo::uvBottomLeft, Script)
        .Field("uvBottomRight", &CharacterInfo::uvBottomRight, Script)
        .Field("uvTopLeft", &CharacterInfo::uvTopLeft, Script)
        .Field("uvTopRight", &CharacterInfo::uvTopRight, Script)
        .Constructor<>();
}

// The default constructor lets a script start from default settings, change single fields and hand
// the result to Populate, which takes it by const reference.
void Describe(TypeBuilder<TextGenerationSettings>& type) {
    using S = TextGenerationSettings;
    type.Field("font", &S::font, Stored | Script)
        .Field("color", &S::color, Stored | Script)
        .Field("fontSize", &S::fontSize, Stored | Script)
        .Field("lineSpacing", &S::lineSpacing, Stored | Script)
        .Field("richText", &S::richText, Stored | Script)
        .Field("scaleFactor", &S::scaleFactor, Stored | Script)
        .Field("fontStyle", &S::fontStyle, Stored | Script)
        .Field("textAnchor", &S::textAnchor, Stored | Script)
        .Field("resizeTextForBestFit", &S::resizeTextForBestFit, Stored | Script)
        .Field("resizeTextMinSize", &S::resizeTextMinSize, Stored | Script)
        .Field("resizeTextMaxSize", &S::resizeTextMaxSize, Stored | Script)
        .Field("verticalOverflow", &S::verticalOverflow, Stored | Script)
        .Field("horizontalOverflow", &S::horizontalOverflow, Stored | Script)
        .Field("generationExtents", &S::generationExtents, Stored | Script)
        .Field("pivot", &S::pivot, Stored | Script)
        .Constructor<>();
}

namespace {

// The list is returned by value, so adding to it or removing from it does not change the font. The
// changed list has to be assigned back, which goes through SetFallbacksOf.
std::vector<Ref<Font>> FallbacksOf(const Font* font) {
    return font->fallbackFonts();
}

// Takes the list by value and moves it on, which saves a second copy of the vector. The font must
// not be null, as in the other adapters here that call through a pointer.
void SetFallbacksOf(Font* font, std::vector<Ref<Font>> fonts) {
    font->SetFallbackFonts(std::move(fonts));
}

// HasCharacter is overloaded, so its bare address would be ambiguous to the builder. This function
// and HasText each pick one overload, and both are registered under the same name: 65 and "A" ask
// about the same character.
bool HasCodePoint(const Font* font, int codePoint) {
    return font->HasCharacter(codePoint);
}

bool HasText(const Font* font, std::string_view character) {
    return font->HasCharacter(character);
}

// The font is given a SharedBytes copy instead of the caller's buffer, which is only borrowed for
// the length of this call.
Ref<Font> FontFromBytes(const Bytes& bytes, std::string_view name, int faceIndex) {
    return Font::FromBytes(SharedBytes::Copy(bytes.data), name, faceIndex);
}

// Wraps the single name in a list of one, so "Sans" becomes {"Sans"} and takes the same path as
// OsFonts.
Ref<Font> OsFont(std::string_view fontName, int size) {
    return Font::CreateDynamicFontFromOSFont({std::string(fontName)}, size);
}

Ref<Font> OsFonts(const std::vector<std::string>& fontNames, int size) {
    return Font::CreateDynamicFontFromOSFont(fontNames, size);
}

Ref<TextGenerator> MakeGenerator() {
    return MakeRef<TextGenerator>();
}

// Together with MakeGenerator this gives scripts two ways to create a generator, with no argument
// or with a capacity, since a constructor has no address to register.
Ref<TextGenerator> MakeGeneratorWithCapacity(int capacity) {
    return MakeRef<TextGenerator>(capacity);
}

bool PopulateText(TextGenerator* generator, std::string_view text,
                  const TextGenerationSettings& settings) {
    return generator->Populate(text, settings);
}

// The result is the caller's own vector, so a later Populate does not alter a list that was
// already handed out. Each read makes a new one, so a loop does better to read the property once.
// CharactersOf and LinesOf work the same way.
std::vector<UIVertex> VertsOf(const TextGenerator* generator) {
    return generator->verts();
}

std::vector<UICharInfo> CharactersOf(const TextGenerator* generator) {
    return generator->characters();
}

std::vector<UILineInfo> LinesOf(const TextGenerator* generator) {
    return generator->lines();
}

} // namespace

// Defaults belongs to the Method just before it and fills that method's last parameters: FromBytes
// called with bytes alone gets an empty name and face index 0. Keep each pair together when adding
// methods. A property given one accessor is read-only; fontSize and fallbackFonts have a setter
// too.
void Font::Describe(TypeBuilder<Font>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Method("FromBytes", &FontFromBytes, Script)
        .Defaults(std::string_view{}, 0)
        .Method("FromFile", &Font::FromFile, Script)
        .Defaults(0)
        .Method("CreateDynamicFontFromOSFont", &OsFont, Script)
        .Method("CreateDynamicFontFromOSFont", &OsFonts, Script)
        .Method("GetOSInstalledFontNames", &Font::GetOSInstalledFontNames, Script)
        .Method("GetDefault", &Font::GetDefault, Script)
        .Field("textureRebuilt", &Font::textureRebuilt, Script)
        .Property("familyName", &Font::familyName, Script)
        .Property("fontSize", &Font::fontSize, &Font::SetFontSize, Script)
        .Property("ascent", &Font::ascent, Script)
        .Property("lineHeight", &Font::lineHeight, Script)
        .Property("dynamic", &Font::dynamic, Script)
        .Property("fallbackFonts", &FallbacksOf, &SetFallbacksOf, Script)
        .Property("fontNames", &Font::fontNames, Script)
        .Property("texture", &Font::texture, Script)
        .Method("HasCharacter", &HasCodePoint, Script | Extension)
        .Method("HasCharacter", &HasText, Script | Extension)
        .Method("RequestCharactersInTexture", &Font::RequestCharactersInTexture, Script)
        .Defaults(0, FontStyle::Normal)
        .Method("GetCharacterInfo", &Font::GetCharacterInfo, Script)
        .Defaults(0, FontStyle::Normal);
}

// Uses the two factory functions where Font uses a constructor. Populate goes through an adapter
// that takes the generator as its first parameter, and the Extension flag marks it as such. The
// properties have no setters, because they report results of the layout.
void TextGenerator::Describe(TypeBuilder<TextGenerator>& type) {
    type.Base<Object>()
        .Factory(&MakeGenerator)
        .Factory(&MakeGeneratorWithCapacity)
        .Method("Populate", &PopulateText, Script | Extension)
        .Method("GetPreferredWidth", &TextGenerator::GetPreferredWidth, Script)
        .Method("GetPreferredHeight", &TextGenerator::GetPreferredHeight, Script)
        .Method("Invalidate", &TextGenerator::Invalidate, Script)
        .Property("verts", &VertsOf, Script)
        .Property("characters", &CharactersOf, Script)
        .Property("lines", &LinesOf, Script)
        .Property("vertexCount", &TextGenerator::vertexCount, Script)
        .Property("characterCount", &TextGenerator::characterCount, Script)
        .Property("characterCountVisible", &TextGenerator::characterCountVisible, Script)
        .Property("lineCount", &TextGenerator::lineCount, Script)
        .Property("fontSizeUsedForBestFit", &TextGenerator::fontSizeUsedForBestFit, Script)
        .Property("rectExtents", &TextGenerator::rectExtents, Script);
}

void RegisterTextTypes() {
    // The function's own address is the key, so a repeated call returns here and registers neither
    // the types nor the importer again.
    if (!FirstRegistration(&RegisterTextTypes)) {
        return;
    }
    RegisterGfxTypes();
    auto& registry = Registry::Instance();
    // Enums come before the structs that use them, such as FontStyle before CharacterInfo, and
    // Finish follows the last registration.
    registry.Register<FontStyle>();
    registry.Register<TextAnchor>();
    registry.Register<HorizontalWrapMode>();
    registry.Register<VerticalWrapMode>();
    registry.Register<UIVertex>();
    registry.Register<UICharInfo>();
    registry.Register<UILineInfo>();
    registry.Register<CharacterInfo>();
    registry.Register<Font>();
    registry.Register<TextGenerationSettings>();
    registry.Register<TextGenerator>();
    registry.Finish();

    // The importer has two paths. Without shared storage the bytes are copied, so that the font
    // does not refer to memory without an owner. With storage, the owner is passed along beside
    // the bytes and no copy is made here.
    AssetImporters::Register("Font", [](const AssetSource& source) -> Ref<Object> {
        if (!source.storage) {
            return Font::FromBytes(SharedBytes::Copy(source.bytes), source.name);
        }
        return Font::FromBytes(source.storage, source.bytes, source.name);
    });
    // The second argument must match the importer name registered above.
    for (const char* ending : {".ttf", ".otf", ".ttc"}) {
        AssetImporters::RegisterExtension(ending, "Font");
    }
}

} // namespace Vantor
