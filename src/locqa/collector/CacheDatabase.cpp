/*
 * Keeps the collected versions, screenshots and texts in three tables that are loaded from and
 * saved to files. Items become rows through InsertData, which refuses duplicates, gives the row an
 * id and marks it as waiting for upload; ToDataItem goes the other way. CacheDatabase owns the
 * tables by name and answers the questions that span them, joining texts to screenshots by the
 * screenshot's name. The status cell decides which rows are still offered for upload. Changes stay
 * in memory until SaveAll writes them.
 */
#include "locqa/collector/CacheDatabase.h"

#include "engine/core/Number.h"
#include "engine/core/StringComparison.h"
#include "engine/core/Text.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "toolkit/FileUtils.h"

namespace Vantor::QKTranslationCollector {

using QKSimpleDatabase::DataType;
using QKSimpleDatabase::SimpleDataTable;
using U = TranslationCollectUtils;

namespace {

// TextDataTableRow::OnFromDataItem joins with the same character written as its own literal, so
// the two must change together or stored keywords no longer split.
constexpr char kKeywordSeparator = '`';

Ref<SimpleDataTableColumn> Column(const char* title, DataType type = DataType::String) {
    // The title is wrapped in a string_view so that the characters are compared; comparing two
    // char pointers would test addresses.
    return MakeRef<SimpleDataTableColumn>(title, type, std::string_view(title) == "rowId", "",
                                          true);
}

std::vector<Ref<SimpleDataTableColumn>> Columns(std::initializer_list<const char*> titles) {
    std::vector<Ref<SimpleDataTableColumn>> columns;
    for (const char* title : titles) {
        columns.push_back(Column(title));
    }
    return columns;
}

/// A cell as a property that scripts read and write under the column's title.
template <size_t N>
struct Title {
    // N counts the terminating zero, so the copy includes it and value can be used as an ordinary
    // C string.
    constexpr Title(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

template <Title Name, class R>
void CellProperty(TypeBuilder<R>& type) {
    // The title is part of the template argument, so each lambda knows its column without
    // capturing anything and converts to a plain function pointer.
    type.Property(
        Name.value, +[](const R* row) { return row->GetString(Name.value); },
        +[](R* row, const Cell& value) { row->SetString(Name.value, value); }, Script);
}

// An absent cell and one that is not a number both read as 0, which is Unknown in ScreenshotType.
int32_t CellInt(const Cell& cell) {
    return cell ? TryParseInt32(*cell).value_or(0) : 0;
}

std::string Slashed(std::string_view path) {
    return Replace(path, "\\", "/");
}

} // namespace

// Rows ---------------------------------------------------------------------------------------

void CacheDataRow::Describe(TypeBuilder<CacheDataRow>& type) {
    using R = CacheDataRow;
    // The cast on ToDataItem names the exact signature, the const one without arguments, so that
    // the member pointer is unambiguous.
    type.Base<SimpleDataTableRow>()
        .Property("rowId", &R::rowId, &R::SetRowId, Script)
        .Property("productTag", &R::productTag, &R::SetProductTag, Script)
        .Property("version", &R::version, &R::SetVersion, Script)
        .Property("status", &R::status, &R::SetStatus, Script)
        .Method("FromDataItem", &R::FromDataItem, Script)
        .Method("ToDataItem", static_cast<Ref<DataItemBase> (R::*)() const>(&R::ToDataItem),
                Script);
}

// Fills the common cells itself and leaves the rest to the row type's OnFromDataItem. A null item
// leaves the row untouched. An item of another record type still sets the common cells, because
// the type is tested only in the override.
void CacheDataRow::FromDataItem(const std::string& id, DataItemBase* item, CacheDataStatus status) {
    if (item == nullptr) {
        return;
    }
    SetRowId(id);
    SetProductTag(item->productTag);
    SetVersion(item->version);
    SetStatus(static_cast<int32_t>(status));
    OnFromDataItem(item);
}

Ref<DataItemBase> CacheDataRow::ToDataItem() const {
    // The overrides below each return a new item, so the result is used without a null test. The
    // row id and status stay behind in the row, as items have no place for them.
    Ref<DataItemBase> item = OnToDataItem();
    // The item's own cells are copied first by OnToDataItem; the common ones here.
    item->productTag = productTag().value_or("");
    item->version = version().value_or("");
    return item;
}

void VersionDataTableRow::Describe(TypeBuilder<VersionDataTableRow>& type) {
    type.Base<CacheDataRow>().Property("historyInfo", &VersionDataTableRow::historyInfo, Script);
    CellProperty<"description">(type);
    CellProperty<"createTime">(type);
    CellProperty<"lastAccessTime">(type);
}

std::string VersionDataTableRow::historyInfo() const {
    // A missing cell counts as empty text, so the line is built even for a half-filled row.
    return version().value_or("") + "        " + GetString("lastAccessTime").value_or("");
}

void VersionDataTableRow::OnFromDataItem(DataItemBase* base) {
    auto* item = dynamic_cast<VersionDataItem*>(base);
    if (item == nullptr) {
        return;
    }
    SetString("description", item->description);
    SetString("createTime", U::EncodeDateTime(item->createTime));
    SetString("lastAccessTime", U::EncodeDateTime(item->lastAccessTime));
}

Ref<DataItemBase> VersionDataTableRow::OnToDataItem() const {
    auto item = MakeRef<VersionDataItem>();
    item->description = GetString("description").value_or("");
    // Decodes what OnFromDataItem encoded; both directions must keep using the same pair of
    // helpers, or saved times no longer read back.
    item->createTime = U::DecodeDateTime(GetString("createTime"));
    item->lastAccessTime = U::DecodeDateTime(GetString("lastAccessTime"));
    return item;
}

void ImageDataTableRow::Describe(TypeBuilder<ImageDataTableRow>& type) {
    type.Base<CacheDataRow>().Property("previewImage", &ImageDataTableRow::previewImage, Script);
    CellProperty<"modulePath">(type);
    CellProperty<"name">(type);
    CellProperty<"screenshotType">(type);
    CellProperty<"screenshotTime">(type);
    CellProperty<"downloadUrl">(type);
}

void ImageDataTableRow::OnFromDataItem(DataItemBase* base) {
    auto* item = dynamic_cast<ImageDataItem*>(base);
    if (item == nullptr) {
        return;
    }
    // The upload address is left out on purpose of this list: it is not a column, so an item
    // rebuilt from the row has an empty one.
    SetString("modulePath", item->modulePath);
    SetString("name", item->name);
    // Stored as the number's text, so Manual becomes "2". ImageDataTable::OnCheckRowData compares
    // against the same form, so a change here must be made there too.
    SetString("screenshotType", Vantor::ToString(static_cast<int32_t>(item->screenshotType)));
    SetString("screenshotTime", U::EncodeDateTime(item->screenshotTime));
    SetString("downloadUrl", item->downloadUrl);
}

Ref<DataItemBase> ImageDataTableRow::OnToDataItem() const {
    auto item = MakeRef<ImageDataItem>();
    item->modulePath = GetString("modulePath").value_or("");
    item->name = GetString("name").value_or("");
    item->screenshotType = static_cast<ScreenshotType>(CellInt(GetString("screenshotType")));
    item->screenshotTime = U::DecodeDateTime(GetString("screenshotTime"));
    item->downloadUrl = GetString("downloadUrl").value_or("");
    return item;
}

void TextDataTableRow::Describe(TypeBuilder<TextDataTableRow>& type) {
    type.Base<CacheDataRow>();
    CellProperty<"textContent">(type);
    CellProperty<"transformPath">(type);
    CellProperty<"modulePath">(type);
    CellProperty<"textKey">(type);
    CellProperty<"textPosition">(type);
    CellProperty<"textSize">(type);
    CellProperty<"previewImage">(type);
    CellProperty<"searchKeywords">(type);
}

void TextDataTableRow::OnFromDataItem(DataItemBase* base) {
    auto* item = dynamic_cast<TextDataItem*>(base);
    if (item == nullptr) {
        return;
    }
    // The uncleaned text and the world rectangle have no columns. An item that comes back from
    // OnToDataItem therefore carries their default values.
    SetString("textContent", item->textContent);
    SetString("transformPath", item->transformPath);
    SetString("modulePath", item->modulePath);
    SetString("textKey", item->textKey);
    SetString("textPosition", U::EncodeVector2(item->textPosition));
    SetString("textSize", U::EncodeVector2(item->textSize));
    SetString("previewImage", item->previewImage);
    // The keywords "shop" and "buy" become one cell, shop`buy, which OnToDataItem splits into two
    // again.
    SetString("searchKeywords", Join(std::string_view("`"), item->searchKeywords));
}

Ref<DataItemBase> TextDataTableRow::OnToDataItem() const {
    auto item = MakeRef<TextDataItem>();
    item->textContent = GetString("textContent").value_or("");
    item->transformPath = GetString("transformPath").value_or("");
    item->modulePath = GetString("modulePath").value_or("");
    item->textKey = GetString("textKey").value_or("");
    item->textPosition = U::DecodeVector2(GetString("textPosition"));
    item->textSize = U::DecodeVector2(GetString("textSize"));
    item->previewImage = GetString("previewImage").value_or("");
    // An empty text is one empty keyword; an absent cell none.
    if (Cell keywords = GetString("searchKeywords")) {
        item->searchKeywords = Split(*keywords, kKeywordSeparator);
    }
    return item;
}

// Tables -------------------------------------------------------------------------------------

CacheDataTable::CacheDataTable(std::string name, const TypeInfo& rowType,
                               const std::vector<Ref<SimpleDataTableColumn>>& ownColumns)
    : GenericSimpleDataTable(std::move(name), {}, rowType) {
    // The base was given no columns, so the full list is set here: the four common ones first,
    // then the table's own. Status is the only one typed as a number; the others, even sizes and
    // times, hold text.
    std::vector<Ref<SimpleDataTableColumn>> columns = Columns({"rowId", "productTag", "version"});
    columns.push_back(Column("status", DataType::Int));
    columns.insert(columns.end(), ownColumns.begin(), ownColumns.end());
    ResetColumns(columns);
}

void CacheDataTable::Describe(TypeBuilder<CacheDataTable>& type) {
    using T = CacheDataTable;
    type.Base<GenericSimpleDataTable>()
        .Property("hasReportableData", &T::hasReportableData, Script)
        .Property("ReadableFile", &T::ReadableFile, Script)
        .Method("InsertData", &T::InsertData, Script)
        .Method("CheckRowData", &T::CheckRowData, Script)
        .Method("UpdateData", &T::UpdateData, Script);
}

std::string CacheDataTable::dbFile() const {
    // The collected version is asked for at each call, so the same table object reads and writes
    // another file once that version changes.
    return U::GetDataTableFile(TableName(), U::CollectVersion());
}

// Puts the suffix before the extension, so "cache/text.json" gives "cache/text_readable.json". A
// dot counts only after the last slash: in "v1.2/text" it belongs to the folder, and the result is
// "v1.2/text_readable".
std::string CacheDataTable::ReadableFile() const {
    std::string file = dbFile();
    size_t dot = file.rfind('.');
    size_t slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return file + "_readable";
    }
    return file.substr(0, dot) + "_readable" + file.substr(dot);
}

bool CacheDataTable::hasReportableData() const {
    for (const Ref<SimpleDataTableRow>& row : _tableRows) {
        auto* cached = dynamic_cast<const CacheDataRow*>(row.Get());
        // Every status other than Uploaded counts, Unknown included, which is wider than the
        // WaitingForUpload test in GetReportableData.
        if (cached != nullptr &&
            cached->status() != static_cast<int32_t>(CacheDataStatus::Uploaded)) {
            return true;
        }
    }
    return false;
}

bool CacheDataTable::InsertData(DataItemBase* item) {
    // Checked before a row is made, so a refused item uses up no row id and leaves the table as it
    // was.
    if (!CheckRowData(item)) {
        return false;
    }
    Ref<SimpleDataTableRow> row = MakeRow();
    row->SetOwner(this);
    if (auto* cached = dynamic_cast<CacheDataRow*>(row.Get())) {
        // New rows begin as waiting, which is the state GetReportableData looks for.
        cached->FromDataItem(NextRowId(), item, CacheDataStatus::WaitingForUpload);
    }
    AddRowData(row.Get());
    return true;
}

// Null is turned away here, so the overrides of OnCheckRowData only have to test the item's type
// and look for duplicates.
bool CacheDataTable::CheckRowData(DataItemBase* item) const {
    return item != nullptr && OnCheckRowData(item);
}

// Overwrites the named cells and leaves the others alone. The row must belong to this table,
// because it is this table that gets marked as changed. With no row or no pairs nothing is marked.
bool CacheDataTable::UpdateData(SimpleDataTableRow* row,
                                const std::vector<std::tuple<std::string, std::string>>& pairs) {
    if (row == nullptr || pairs.empty()) {
        return false;
    }
    for (const auto& [title, text] : pairs) {
        row->SetString(title, text);
    }
    _isDirty = true;
    return true;
}

void CacheDataTable::OnSaveData() {
    // Both files come from this one text, so they hold the same rows. The second has its escapes
    // undone for people to read; dbFile holds the unaltered JSON.
    std::string json = WriteRowsJson();
    QKToolKit::Utilities::FileUtils::SaveTextFile(dbFile(), json);
    QKToolKit::Utilities::FileUtils::SaveTextFile(ReadableFile(), JsonValue::UnescapeText(json));
}

VersionDataTable::VersionDataTable()
    : CacheDataTable("VersionDataTable", TypeOf<VersionDataTableRow>(),
                     Columns({"description", "createTime", "lastAccessTime"})) {}

void VersionDataTable::Describe(TypeBuilder<VersionDataTable>& type) {
    type.Base<CacheDataTable>().Constructor<>(Script);
}

std::string VersionDataTable::dbFile() const {
    // The list of versions spans all of them, so its file must not depend on the version being
    // collected, unlike the base class's choice.
    return U::GetDataTableFile(TableName(), "");
}

ImageDataTable::ImageDataTable()
    : CacheDataTable(
          "ImageDataTable", TypeOf<ImageDataTableRow>(),
          Columns({"modulePath", "name", "screenshotType", "screenshotTime", "downloadUrl"})) {}

void ImageDataTable::Describe(TypeBuilder<ImageDataTable>& type) {
    type.Base<CacheDataTable>().Constructor<>(Script);
}

bool ImageDataTable::OnCheckRowData(DataItemBase* base) const {
    auto* item = dynamic_cast<ImageDataItem*>(base);
    if (item == nullptr) {
        return false;
    }
    // Only automatic screenshots are limited, to one for each module path. After an automatic one
    // of "ui/shop", a second automatic one is refused, while a manual one of the same module is
    // accepted.
    if (item->screenshotType != ScreenshotType::Auto) {
        return true;
    }
    std::string autoType = Vantor::ToString(static_cast<int32_t>(ScreenshotType::Auto));
    for (const Ref<SimpleDataTableRow>& row : _tableRows) {
        // Cells hold text, so the enum is compared through its number's text, "1". The module path
        // must match exactly.
        if (row->GetString("screenshotType") == autoType &&
            row->GetString("modulePath") == item->modulePath) {
            return false;
        }
    }
    return true;
}

TextDataTable::TextDataTable()
    : CacheDataTable("TextDataTable", TypeOf<TextDataTableRow>(),
                     Columns({"textContent", "transformPath", "modulePath", "textKey",
                              "textPosition", "textSize", "previewImage", "searchKeywords"})) {}

void TextDataTable::Describe(TypeBuilder<TextDataTable>& type) {
    type.Base<CacheDataTable>().Constructor<>(Script);
}

bool TextDataTable::OnCheckRowData(DataItemBase* base) const {
    auto* item = dynamic_cast<TextDataItem*>(base);
    if (item == nullptr) {
        return false;
    }
    // A text is a duplicate when its content is identical and its path is the same apart from case
    // and slash direction: "UI\Shop\Title" equals "ui/shop/title". The item's path is converted
    // once, before the loop.
    std::string path = Slashed(item->transformPath);
    for (const Ref<SimpleDataTableRow>& row : _tableRows) {
        Cell content = row->GetString("textContent");
        Cell rowPath = row->GetString("transformPath");
        // The test of rowPath comes before it is dereferenced; a row without a path never counts
        // as a duplicate.
        if (content == item->textContent && rowPath &&
            StringsEqual(Slashed(*rowPath), path, StringComparison::OrdinalIgnoreCase)) {
            return false;
        }
    }
    return true;
}

// The database -------------------------------------------------------------------------------

CacheDatabase::CacheDatabase() {
    // Each temporary reference ends with its statement, so from there on the database is what
    // keeps the table alive. LoadAll must come last, since it loads only the tables already added.
    SetVersionTable(MakeRef<VersionDataTable>().Get());
    SetImageTable(MakeRef<ImageDataTable>().Get());
    SetTextTable(MakeRef<TextDataTable>().Get());
    LoadAll();
}

void CacheDatabase::Describe(TypeBuilder<CacheDatabase>& type) {
    using D = CacheDatabase;
    type.Base<Object>()
        .Constructor<>(Script)
        .Field("database", &D::database, Script | ReadOnly)
        .Property("versionTable", &D::versionTable, &D::SetVersionTable, Script)
        .Property("imageTable", &D::imageTable, &D::SetImageTable, Script)
        .Property("textTable", &D::textTable, &D::SetTextTable, Script)
        .Property("hasReportableData", &D::hasReportableData, Script)
        .Method("LoadAll", &D::LoadAll, Script)
        .Method("SaveAll", &D::SaveAll, Script)
        .Method("AddOrUpdateVersion", &D::AddOrUpdateVersion, Script)
        .Method("AddTextToCacheDB", &D::AddTextToCacheDB, Script)
        .Method("GetReportableData", &D::GetReportableData, Script)
        .Method("GetTextDataToBeFixed", &D::GetTextDataToBeFixed, Script)
        .Method("GetAssociatedTextItems", &D::GetAssociatedTextItems, Script)
        .Method("GetPreviewImage", &D::GetPreviewImage, Script);
}

// Removes the old table before adding, so a name has one table at a time. Passing null only
// removes; the getter then finds nothing, and the methods below treat that as having no data.
void CacheDatabase::SetTable(std::string_view name, SimpleDataTable* table) {
    database->RemoveDataTable(name);
    if (table != nullptr) {
        database->AddDataTable(table);
    }
}

VersionDataTable* CacheDatabase::versionTable() const {
    return database->GetDataTable<VersionDataTable>("VersionDataTable");
}
ImageDataTable* CacheDatabase::imageTable() const {
    return database->GetDataTable<ImageDataTable>("ImageDataTable");
}
TextDataTable* CacheDatabase::textTable() const {
    return database->GetDataTable<TextDataTable>("TextDataTable");
}
void CacheDatabase::SetVersionTable(VersionDataTable* table) {
    SetTable("VersionDataTable", table);
}
void CacheDatabase::SetImageTable(ImageDataTable* table) {
    SetTable("ImageDataTable", table);
}
void CacheDatabase::SetTextTable(TextDataTable* table) {
    SetTable("TextDataTable", table);
}

void CacheDatabase::LoadAll() {
    // Tables are loaded through their virtual methods, so each one picks its own file.
    for (const Ref<SimpleDataTable>& table : database->AllDataTables()) {
        table->LoadData();
    }
}

void CacheDatabase::SaveAll(bool dirtyOnly) {
    // Every frame of collection comes here: walking the map itself keeps a frame with nothing
    // to save free of allocations. Saving calls out to no script, so the map stays as it is.
    for (const auto& entry : database->DataTables) {
        entry.second->SaveData(dirtyOnly);
    }
}

bool CacheDatabase::hasReportableData() const {
    // Stops at the first table with a row not yet uploaded. Tables in the map that are no
    // CacheDataTable are skipped.
    for (const auto& entry : database->DataTables) {
        auto* cache = dynamic_cast<CacheDataTable*>(entry.second.Get());
        if (cache != nullptr && cache->hasReportableData()) {
            return true;
        }
    }
    return false;
}

void CacheDatabase::AddOrUpdateVersion(VersionDataItem* item) {
    VersionDataTable* table = versionTable();
    if (item == nullptr || table == nullptr) {
        return;
    }
    // A version already listed only gets a new access time; its description and creation time stay
    // as first inserted. An unknown version falls through to the insert below the loop.
    for (const Ref<SimpleDataTableRow>& row : table->_tableRows) {
        if (row->GetString("version") == item->version) {
            table->UpdateData(row.Get(),
                              {{"lastAccessTime", U::EncodeDateTime(item->lastAccessTime)}});
            return;
        }
    }
    table->InsertData(item);
}

bool CacheDatabase::AddTextToCacheDB(const std::vector<Ref<TextDataItem>>& textItems,
                                     ImageDataItem* image) {
    ImageDataTable* images = imageTable();
    TextDataTable* texts = textTable();
    // The image goes in first and decides for the whole batch. If it is refused, for example as a
    // second automatic screenshot of a module, no text is added, so no text is stored for an image
    // that has no row.
    if (images == nullptr || texts == nullptr || !images->InsertData(image)) {
        return false;
    }
    for (const Ref<TextDataItem>& text : textItems) {
        // The result is ignored on purpose of the return value: texts already known, and null
        // entries, are skipped, and the call still reports true for the image.
        texts->InsertData(text.Get());
    }
    return true;
}

// Hands out one screenshot at a time, the first waiting one in row order, with those of its texts
// that also wait. The same image comes back on every call until its status changes. An image whose
// texts are all uploaded is still returned, with an empty list.
std::tuple<bool, Ref<ImageDataTableRow>, std::vector<Ref<TextDataTableRow>>>
CacheDatabase::GetReportableData() const {
    constexpr auto waiting = static_cast<int32_t>(CacheDataStatus::WaitingForUpload);
    if (ImageDataTable* images = imageTable()) {
        for (const Ref<SimpleDataTableRow>& row : images->_tableRows) {
            auto* image = dynamic_cast<ImageDataTableRow*>(row.Get());
            if (image == nullptr || image->status() != waiting) {
                continue;
            }
            std::vector<Ref<TextDataTableRow>> waitingTexts;
            for (const Ref<TextDataTableRow>& text : GetAssociatedTextItems(image)) {
                if (text->status() == waiting) {
                    waitingTexts.push_back(text);
                }
            }
            return {true, Ref<ImageDataTableRow>(image), std::move(waitingTexts)};
        }
    }
    return {false, nullptr, {}};
}

// Covers what GetReportableData passes over: texts still waiting although their image is uploaded.
// An uploaded image with text statuses 2, 1 and 1 gives a pair with two texts; with 2, 2 and 2 it
// is left out.
std::vector<ImageWithTexts> CacheDatabase::GetTextDataToBeFixed() const {
    std::vector<ImageWithTexts> pairs;
    ImageDataTable* images = imageTable();
    if (images == nullptr) {
        return pairs;
    }
    for (const Ref<SimpleDataTableRow>& row : images->_tableRows) {
        auto* image = dynamic_cast<ImageDataTableRow*>(row.Get());
        if (image == nullptr ||
            image->status() != static_cast<int32_t>(CacheDataStatus::Uploaded)) {
            continue;
        }
        std::vector<Ref<TextDataTableRow>> waitingTexts;
        for (const Ref<TextDataTableRow>& text : GetAssociatedTextItems(image)) {
            if (text->status() == static_cast<int32_t>(CacheDataStatus::WaitingForUpload)) {
                waitingTexts.push_back(text);
            }
        }
        if (!waitingTexts.empty()) {
            pairs.emplace_back(Ref<ImageDataTableRow>(image), std::move(waitingTexts));
        }
    }
    return pairs;
}

std::vector<Ref<TextDataTableRow>>
CacheDatabase::GetAssociatedTextItems(ImageDataTableRow* image) const {
    std::vector<Ref<TextDataTableRow>> rows;
    TextDataTable* texts = textTable();
    if (image == nullptr || texts == nullptr) {
        return rows;
    }
    // The screenshot's name is the only link between the two tables, so names must stay unique,
    // and renaming an image row means changing the previewImage cells of its texts as well.
    Cell name = image->name();
    for (const Ref<SimpleDataTableRow>& row : texts->_tableRows) {
        auto* text = dynamic_cast<TextDataTableRow*>(row.Get());
        if (text != nullptr && text->previewImage() == name) {
            rows.emplace_back(text);
        }
    }
    return rows;
}

// Goes from a text to its row, from the row's previewImage to an image name, and from there to the
// image row. The pointer is borrowed from the table, so a caller that keeps it needs a reference
// of its own.
ImageDataTableRow* CacheDatabase::GetPreviewImage(TextDataItem* item) const {
    TextDataTable* texts = textTable();
    ImageDataTable* images = imageTable();
    if (item == nullptr || texts == nullptr || images == nullptr) {
        return nullptr;
    }
    for (const Ref<SimpleDataTableRow>& row : texts->_tableRows) {
        // Both content and path must match exactly, without the case and slash folding of
        // TextDataTable::OnCheckRowData.
        if (row->GetString("textContent") != item->textContent ||
            row->GetString("transformPath") != item->transformPath) {
            continue;
        }
        Cell preview = row->GetString("previewImage");
        // The first matching text row settles the answer: with no screenshot named, or none found
        // under that name, the search ends with null and looks at no later row.
        if (!preview || preview->empty()) {
            return nullptr;
        }
        for (const Ref<SimpleDataTableRow>& image : images->_tableRows) {
            if (image->GetString("name") == preview) {
                return dynamic_cast<ImageDataTableRow*>(image.Get());
            }
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace Vantor::QKTranslationCollector
