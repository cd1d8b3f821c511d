#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "locqa/collector/CacheDataItems.h"
#include "locqa/simpledb/SimpleDatabase.h"

namespace Vantor::QKTranslationCollector {

using QKSimpleDatabase::Cell;
using QKSimpleDatabase::SimpleDataTableColumn;
using QKSimpleDatabase::SimpleDataTableRow;

/// A cached row: an id, the product and version, and where it stands with the server.
class CacheDataRow : public SimpleDataTableRow {
public:
    static void Describe(TypeBuilder<CacheDataRow>& type);

    Cell rowId() const { return GetString("rowId"); }
    void SetRowId(const Cell& value) { SetString("rowId", value); }
    Cell productTag() const { return GetString("productTag"); }
    void SetProductTag(const Cell& value) { SetString("productTag", value); }
    Cell version() const { return GetString("version"); }
    void SetVersion(const Cell& value) { SetString("version", value); }
    /// 0 when absent or no number.
    int32_t status() const { return GetInt("status", 0); }
    void SetStatus(int32_t value) { SetInt("status", value); }

    /// Sets the common cells, then the table's own in column order.
    void FromDataItem(const std::string& rowId, DataItemBase* item, CacheDataStatus status);
    /// A new item of the row's kind with the product, the version and the row's own cells.
    Ref<DataItemBase> ToDataItem() const;
    template <class T>
    Ref<T> ToDataItem() const {
        return Ref<T>(dynamic_cast<T*>(ToDataItem().Get()));
    }

protected:
    virtual void OnFromDataItem(DataItemBase* item) = 0;
    virtual Ref<DataItemBase> OnToDataItem() const = 0;
};

class VersionDataTableRow : public CacheDataRow {
public:
    static void Describe(TypeBuilder<VersionDataTableRow>& type);
    /// The version and its last access, for a list of the versions seen.
    std::string historyInfo() const;

protected:
    void OnFromDataItem(DataItemBase* item) override;
    Ref<DataItemBase> OnToDataItem() const override;
};

class ImageDataTableRow : public CacheDataRow {
public:
    static void Describe(TypeBuilder<ImageDataTableRow>& type);
    Cell name() const { return GetString("name"); }
    Cell previewImage() const { return name(); }

protected:
    void OnFromDataItem(DataItemBase* item) override;
    Ref<DataItemBase> OnToDataItem() const override;
};

class TextDataTableRow : public CacheDataRow {
public:
    static void Describe(TypeBuilder<TextDataTableRow>& type);
    Cell previewImage() const { return GetString("previewImage"); }

protected:
    void OnFromDataItem(DataItemBase* item) override;
    Ref<DataItemBase> OnToDataItem() const override;
};

/// A cache table: common columns, then the table's own; its file follows the collected
/// version, and every save also writes a copy with the escapes resolved, for people.
class CacheDataTable : public QKSimpleDatabase::GenericSimpleDataTable {
public:
    static void Describe(TypeBuilder<CacheDataTable>& type);

    CacheDataTable(std::string name, const TypeInfo& rowType,
                   const std::vector<Ref<SimpleDataTableColumn>>& ownColumns);

    std::string dbFile() const override;
    /// The readable copy beside the file: "_readable" before the extension.
    std::string ReadableFile() const;
    /// Some row is not yet uploaded.
    virtual bool hasReportableData() const;

    /// Adds the item as a row waiting for upload, unless the table refuses it.
    bool InsertData(DataItemBase* item);
    bool CheckRowData(DataItemBase* item) const;
    /// Sets each (column title, text) pair on the row, in order.
    bool UpdateData(SimpleDataTableRow* row,
                    const std::vector<std::tuple<std::string, std::string>>& pairs);

protected:
    void OnSaveData() override;
    virtual bool OnCheckRowData(DataItemBase*) const { return true; }
};

class VersionDataTable : public CacheDataTable {
public:
    static void Describe(TypeBuilder<VersionDataTable>& type);
    VersionDataTable();
    /// Directly in the cache root, whatever the version.
    std::string dbFile() const override;
    bool hasReportableData() const override { return false; }
};

class ImageDataTable : public CacheDataTable {
public:
    static void Describe(TypeBuilder<ImageDataTable>& type);
    ImageDataTable();

protected:
    /// At most one automatic screenshot per module.
    bool OnCheckRowData(DataItemBase* item) const override;
};

class TextDataTable : public CacheDataTable {
public:
    static void Describe(TypeBuilder<TextDataTable>& type);
    TextDataTable();

protected:
    /// One row per text at one place in the hierarchy.
    bool OnCheckRowData(DataItemBase* item) const override;
};

/// A screenshot row and the text rows that it shows.
using ImageWithTexts = std::tuple<Ref<ImageDataTableRow>, std::vector<Ref<TextDataTableRow>>>;

/// The collector's cache: the versions seen, the screenshots taken and the texts on them, with
/// their upload status. Scripts get it whole, tables and rows included, as `cacheDB`.
class CacheDatabase : public Object {
public:
    static void Describe(TypeBuilder<CacheDatabase>& type);

    /// Makes the three tables and loads them.
    CacheDatabase();

    Ref<QKSimpleDatabase::SimpleDatabase> database = MakeRef<QKSimpleDatabase::SimpleDatabase>();

    VersionDataTable* versionTable() const;
    ImageDataTable* imageTable() const;
    TextDataTable* textTable() const;
    void SetVersionTable(VersionDataTable* table);
    void SetImageTable(ImageDataTable* table);
    void SetTextTable(TextDataTable* table);

    void LoadAll();
    void SaveAll(bool dirtyOnly);
    bool hasReportableData() const;

    /// A new version is added; one seen before gets the item's last access time.
    void AddOrUpdateVersion(VersionDataItem* item);
    /// Stores the screenshot, then its texts; nothing when the screenshot is refused.
    bool AddTextToCacheDB(const std::vector<Ref<TextDataItem>>& textItems, ImageDataItem* image);
    /// The first waiting screenshot and its waiting texts.
    std::tuple<bool, Ref<ImageDataTableRow>, std::vector<Ref<TextDataTableRow>>>
    GetReportableData() const;
    /// Uploaded screenshots that still have waiting texts, with those texts.
    std::vector<ImageWithTexts> GetTextDataToBeFixed() const;
    std::vector<Ref<TextDataTableRow>> GetAssociatedTextItems(ImageDataTableRow* image) const;
    ImageDataTableRow* GetPreviewImage(TextDataItem* item) const;

private:
    void SetTable(std::string_view name, QKSimpleDatabase::SimpleDataTable* table);
};

} // namespace Vantor::QKTranslationCollector
