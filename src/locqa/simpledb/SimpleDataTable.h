#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"

namespace Vantor::QKSimpleDatabase {

/// The type a column declares. Informational only: every cell is text.
enum class DataType : int32_t { Int = 0, Long = 1, Float = 2, Double = 3, String = 4 };
void Describe(TypeBuilder<DataType>& type);

/// One column of a table. Shared by reference between the caller's column list and the table.
class SimpleDataTableColumn : public Object {
public:
    static void Describe(TypeBuilder<SimpleDataTableColumn>& type);

    SimpleDataTableColumn() = default;
    SimpleDataTableColumn(std::string title, DataType dataType, bool isPrimaryKey,
                          std::string comment, bool isConcerned);

    std::string columnTitle; ///< Also the member name in the table file.
    DataType dataType = DataType::String;
    std::string columnComment;
    bool isConcerned = false; ///< The table keeps this column's data.
    bool isPrimaryKey = false;

    /// Whether a table keeps the column: a key or a concerned one.
    virtual bool IsDataColumn() const { return isPrimaryKey || isConcerned; }
};

class SimpleDataTable;

/// A cell: absent differs from the empty text, and a file stores it as null.
using Cell = std::optional<std::string>;

/// One row: cell i belongs to column i of the owning table. A row may hold fewer cells than
/// the table has columns (the rest read as absent) or more (the file leaves them out).
/// Subclasses add typed properties over the cells and must be default-constructible, because
/// tables make their rows.
class SimpleDataTableRow : public Object {
public:
    static void Describe(TypeBuilder<SimpleDataTableRow>& type);

    Handle<SimpleDataTable> _datatable;
    std::vector<Cell> _rowData;

    void Reset(SimpleDataTable* table, const std::optional<std::vector<Cell>>& cells);
    void SetOwner(SimpleDataTable* table) { _datatable = table; }
    /// The owner, or nothing once it has gone.
    SimpleDataTable* GetOwner() const { return _datatable.TryGet(); }
    template <class T>
    T* GetOwner() const {
        return dynamic_cast<T*>(GetOwner());
    }

    /// The cell of the column with that title, absent when there is none.
    Cell GetString(std::string_view title) const { return GetString(title, std::nullopt); }
    /// The cell at that position; outside the cells, an error line and the default.
    Cell GetString(int32_t position, const Cell& defaultValue) const;
    Cell GetString(std::string_view title, const Cell& defaultValue) const;
    int32_t GetInt(std::string_view title, int32_t defaultValue) const;
    float GetFloat(std::string_view title, float defaultValue) const;

    /// Replaces the cell at a position. A position past the cells that is still one of the
    /// owner's columns pads with absent cells up to it, so that the value lands under its own
    /// column; a position that names no column stores nothing and gives false.
    bool SetString(int32_t position, const Cell& value);
    bool SetString(std::string_view title, const Cell& value);
    bool SetInt(std::string_view title, int32_t value);
    bool SetFloat(std::string_view title, float value);

    /// The position of a column of the owner, -1 (logged) when unknown or ownerless.
    int32_t ColumnIndex(std::string_view title) const;
};

using RowCondition = Callback<bool(SimpleDataTableRow*)>;
using RowComparison = Callback<int32_t(SimpleDataTableRow*, SimpleDataTableRow*)>;

/// A table of text cells under ordered columns, stored whole in one file. Look-ups are linear:
/// it is meant for a few thousand rows.
class SimpleDataTable : public Object {
public:
    static void Describe(TypeBuilder<SimpleDataTable>& type);

    SimpleDataTable() = default;
    SimpleDataTable(std::string name, const std::vector<Ref<SimpleDataTableColumn>>& columns);

    std::string _tableName;
    std::vector<Ref<SimpleDataTableColumn>> _tableColumns;
    std::vector<Ref<SimpleDataTableRow>> _tableRows;
    bool _isDirty = false;

    int32_t RowCount() const { return static_cast<int32_t>(_tableRows.size()); }
    int32_t ColumnCount() const { return static_cast<int32_t>(_tableColumns.size()); }
    const std::string& TableName() const { return _tableName; }
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool dirty) { _isDirty = dirty; }
    /// The titles of the key columns in column order, gathered on first use and kept.
    const std::vector<std::string>& PrimaryKeys();

    /// The text of the row count + 1.
    virtual std::string NextRowId() const;
    virtual std::string dbFile() const { return m_DbFile; }
    virtual void SetDbFile(std::string path) { m_DbFile = std::move(path); }

    /// Keeps the given columns that hold data, in their order. Cells stay where they are.
    void ResetColumns(const std::vector<Ref<SimpleDataTableColumn>>& columns);
    /// Replaces the rows with the file's: false when there is no file.
    bool LoadData();
    void ClearData();
    /// Writes the file unless the table has no rows, or `dirtyOnly` and nothing changed.
    bool SaveData(bool dirtyOnly);

    /// A new row of the table's row class with those cells, appended.
    Ref<SimpleDataTableRow> AddRowData(const std::vector<Cell>& cells);
    Ref<SimpleDataTableRow> AddRowData(SimpleDataTableRow* row);
    Ref<SimpleDataTableRow> RemoveRowData(SimpleDataTableRow* row);

    SimpleDataTableRow* GetRowData(int32_t position) const;
    SimpleDataTableRow* GetRowData(const RowCondition& condition) const;
    SimpleDataTableRow* GetRowData(const std::vector<std::string>& keyValues);
    template <class T>
    T* GetRowDataAs(int32_t position) const {
        return dynamic_cast<T*>(GetRowData(position));
    }
    std::optional<std::vector<Ref<SimpleDataTableRow>>>
    GetRowDataAll(const RowCondition& condition) const;
    /// For each row, its cells under the named columns (absent under an unknown title).
    std::optional<std::vector<std::vector<Cell>>>
    GetColumnDataAll(const std::optional<std::vector<std::string>>& titles) const;

    void ForeachRow(const Callback<void(SimpleDataTableRow*)>& callback) const;
    /// Visits only the rows of the table's row class.
    void ForeachRowWithIndex(const Callback<void(SimpleDataTableRow*, int32_t)>& callback) const;
    void ForeachColumn(const Callback<void(SimpleDataTableColumn*)>& callback) const;
    void
    ForeachColumnWithIndex(const Callback<void(SimpleDataTableColumn*, int32_t)>& callback) const;
    /// Sorts by a comparison that returns below, at or above zero; equal rows keep their order.
    void SortRowData(const RowComparison& comparison);

    /// The first row whose key cells equal the values, in key order; -1 for a key list of the
    /// wrong length or no match.
    int32_t GetRowIndex(const std::optional<std::vector<std::string>>& keyValues);
    /// -1, with an error line, for an unknown title.
    int32_t GetColumnIndex(std::string_view title) const;

    /// The class of the rows that the table makes.
    virtual const TypeInfo& RowType() const;

protected:
    virtual void OnLoadData() {}
    virtual void OnSaveData() {}
    Ref<SimpleDataTableRow> MakeRow() const;

private:
    std::string m_DbFile;
    std::optional<std::vector<std::string>> m_PrimaryKeys;
};

/// A table whose rows are of one row class and whose file is a JSON array of one object per
/// row, a member per column in column order: text, or null for an absent cell. The file is
/// indented and plain ASCII, every other character written as `\u` escapes.
class GenericSimpleDataTable : public SimpleDataTable {
public:
    static void Describe(TypeBuilder<GenericSimpleDataTable>& type);

    GenericSimpleDataTable() = default;
    GenericSimpleDataTable(std::string name, const std::vector<Ref<SimpleDataTableColumn>>& columns,
                           const TypeInfo& rowType);

    const TypeInfo& RowType() const override { return *m_RowType; }

    /// The file's JSON array for the rows.
    std::string WriteRowsJson() const;

protected:
    void OnLoadData() override;
    void OnSaveData() override;

private:
    const TypeInfo* m_RowType = &TypeOf<SimpleDataTableRow>();
};

} // namespace Vantor::QKSimpleDatabase
