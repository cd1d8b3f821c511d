/*
 * Keeps tables of optional text cells in memory, with a JSON file as their stored form. Rows hold
 * cells by position alone, so access by title goes through the owning table's column list, and the
 * typed getters and setters convert to and from text at that point. LoadData empties the table and
 * then calls the OnLoadData hook; SaveData calls OnSaveData and only then clears the dirty flag,
 * so a save that throws stays pending. Columns must be set before loading, since they decide which
 * members are read and in what order. Callbacks run over a copied list of rows or columns.
 */
#include "locqa/simpledb/SimpleDataTable.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/os/File.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "toolkit/EngineExtensions.h"
#include "toolkit/FileUtils.h"

namespace Vantor::QKSimpleDatabase {

using QKToolKit::Utilities::EngineExtensions;
using QKToolKit::Utilities::FileUtils;

void Describe(TypeBuilder<DataType>& type) {
    type.Value("Int", DataType::Int)
        .Value("Long", DataType::Long)
        .Value("Float", DataType::Float)
        .Value("Double", DataType::Double)
        .Value("String", DataType::String);
}

// Columns ------------------------------------------------------------------------------------

SimpleDataTableColumn::SimpleDataTableColumn(std::string title, DataType dataType,
                                             bool isPrimaryKey, std::string comment,
                                             bool isConcerned)
    : columnTitle(std::move(title))
    , dataType(dataType)
    , columnComment(std::move(comment))
    , isConcerned(isConcerned)
    , isPrimaryKey(isPrimaryKey) {}

void SimpleDataTableColumn::Describe(TypeBuilder<SimpleDataTableColumn>& type) {
    using C = SimpleDataTableColumn;
    // A column made without arguments has neither flag set, so IsDataColumn is false and
    // ResetColumns drops it until one of them is set.
    type.Base<Object>()
        .Constructor<>(Script)
        .Constructor<std::string, DataType, bool, std::string, bool>(Script)
        .Field("columnTitle", &C::columnTitle, Script)
        .Field("dataType", &C::dataType, Script)
        .Field("columnComment", &C::columnComment, Script)
        .Field("isConcerned", &C::isConcerned, Script)
        .Field("isPrimaryKey", &C::isPrimaryKey, Script)
        .Method("IsDataColumn", &C::IsDataColumn, Script);
}

// Rows ---------------------------------------------------------------------------------------

void SimpleDataTableRow::Describe(TypeBuilder<SimpleDataTableRow>& type) {
    using R = SimpleDataTableRow;
    // The lambda returns the cells by value, so a script reads a copy and has to go through the
    // setters to change the row. The casts pick one overload each, as a bare member name would be
    // ambiguous.
    type.Base<Object>()
        .Property(
            "_rowData", +[](const R* row) { return row->_rowData; }, Script)
        .Method("Reset", &R::Reset, Script)
        .Method("SetOwner", &R::SetOwner, Script)
        .Method("GetOwner", static_cast<SimpleDataTable* (R::*)() const>(&R::GetOwner), Script)
        .Method("GetString", static_cast<Cell (R::*)(std::string_view) const>(&R::GetString),
                Script)
        .Method("GetString", static_cast<Cell (R::*)(int32_t, const Cell&) const>(&R::GetString),
                Script)
        .Method("GetString",
                static_cast<Cell (R::*)(std::string_view, const Cell&) const>(&R::GetString),
                Script)
        .Method("GetInt", &R::GetInt, Script)
        .Method("GetFloat", &R::GetFloat, Script)
        .Method("SetString", static_cast<bool (R::*)(int32_t, const Cell&)>(&R::SetString), Script)
        .Method("SetString", static_cast<bool (R::*)(std::string_view, const Cell&)>(&R::SetString),
                Script)
        .Method("SetInt", &R::SetInt, Script)
        .Method("SetFloat", &R::SetFloat, Script);
}

// Binds the row to its table and replaces all its cells. Without a cell list the row ends up
// empty, not filled with absent cells, and SetString pads it later as needed.
void SimpleDataTableRow::Reset(SimpleDataTable* table,
                               const std::optional<std::vector<Cell>>& cells) {
    _datatable = table;
    _rowData.clear();
    if (cells) {
        _rowData = *cells;
    }
}

// The title is looked up on each call instead of being stored in the row, so the answer follows
// the owner's present columns. Callers pass the -1 of a failed lookup straight to the positional
// overloads, which reject it.
int32_t SimpleDataTableRow::ColumnIndex(std::string_view title) const {
    if (SimpleDataTable* table = GetOwner()) {
        return table->GetColumnIndex(title);
    }
    Log::Error(Format("获取数据列索引失败, table = , column = {}", title));
    return -1;
}

// A short row is handled like a bad position: with 2 cells under 4 columns, position 3 logs an
// error and gives the default. A cell that exists but is absent comes back absent, and the default
// does not replace it.
Cell SimpleDataTableRow::GetString(int32_t position, const Cell& defaultValue) const {
    if (position >= 0 && static_cast<size_t>(position) < _rowData.size()) {
        return _rowData[static_cast<size_t>(position)];
    }
    SimpleDataTable* table = GetOwner();
    Log::Error(Format("[DataTableRow.GetString] Invalid column({}) index of table({})", position,
                      table ? table->TableName() : std::string()));
    return defaultValue;
}

// An unknown title becomes position -1, so the default is returned after two error lines, one from
// the title look-up and one from the position check.
Cell SimpleDataTableRow::GetString(std::string_view title, const Cell& defaultValue) const {
    return GetString(ColumnIndex(title), defaultValue);
}

// Asks for the cell with an absent default, so that a missing column and an absent cell reach the
// conversion in the same form and the integer default is applied in one place.
int32_t SimpleDataTableRow::GetInt(std::string_view title, int32_t defaultValue) const {
    return EngineExtensions::ToInt(GetString(title, std::nullopt), defaultValue);
}

float SimpleDataTableRow::GetFloat(std::string_view title, float defaultValue) const {
    return EngineExtensions::ToFloat(GetString(title, std::nullopt), defaultValue);
}

bool SimpleDataTableRow::SetString(int32_t position, const Cell& value) {
    if (position < 0) {
        return false;
    }
    auto index = static_cast<size_t>(position);
    if (index >= _rowData.size()) {
        // Padding keeps every later cell under its own column; a position past the columns
        // would land nowhere a reader looks.
        SimpleDataTable* table = GetOwner();
        // With 2 cells and 5 columns, position 4 grows the row to 5 cells, leaving cells 2 and 3
        // absent, while position 5 is refused. The limit comes from the owner, so a row without
        // one grows to whatever position is asked for.
        if (table != nullptr && position >= table->ColumnCount()) {
            return false;
        }
        _rowData.resize(index + 1);
    }
    _rowData[index] = value;
    return true;
}

// An unknown title or a missing owner gives -1, which the positional overload turns into false.
// Writing a cell leaves the table's dirty flag alone; a caller that saves with dirtyOnly sets it
// through SetIsDirty.
bool SimpleDataTableRow::SetString(std::string_view title, const Cell& value) {
    return SetString(ColumnIndex(title), value);
}

bool SimpleDataTableRow::SetInt(std::string_view title, int32_t value) {
    return SetString(title, Vantor::ToString(value));
}

// Seven significant digits keep the text short, so one third is stored as 0.3333333. That is too
// few to restore every float bit for bit.
bool SimpleDataTableRow::SetFloat(std::string_view title, float value) {
    return SetString(title, Vantor::ToString(value, "G7"));
}

// Tables -------------------------------------------------------------------------------------

SimpleDataTable::SimpleDataTable(std::string name,
                                 const std::vector<Ref<SimpleDataTableColumn>>& columns)
    : _tableName(std::move(name)) {
    ResetColumns(columns);
}

void SimpleDataTable::Describe(TypeBuilder<SimpleDataTable>& type) {
    using T = SimpleDataTable;
    // Both list properties return copies of the lists, but the entries are shared references: a
    // script that edits a row through them edits the table's row, while adding to the list leaves
    // the table unchanged.
    type.Base<Object>()
        .Constructor<std::string, const std::vector<Ref<SimpleDataTableColumn>>&>(Script)
        .Property("RowCount", &T::RowCount, Script)
        .Property("ColumnCount", &T::ColumnCount, Script)
        .Property("TableName", &T::TableName, Script)
        .Property("IsDirty", &T::IsDirty, &T::SetIsDirty, Script)
        .Property("PrimaryKeys", &T::PrimaryKeys, Script)
        .Property("NextRowId", &T::NextRowId, Script)
        .Property("dbFile", &T::dbFile, &T::SetDbFile, Script)
        .Property(
            "_tableColumns", +[](const T* table) { return table->_tableColumns; }, Script)
        .Property(
            "_tableRows", +[](const T* table) { return table->_tableRows; }, Script)
        .Method("ResetColumns", &T::ResetColumns, Script)
        .Method("LoadData", &T::LoadData, Script)
        .Method("ClearData", &T::ClearData, Script)
        .Method("SaveData", &T::SaveData, Script)
        .Method(
            "AddRowData",
            static_cast<Ref<SimpleDataTableRow> (T::*)(const std::vector<Cell>&)>(&T::AddRowData),
            Script)
        .Method("AddRowData",
                static_cast<Ref<SimpleDataTableRow> (T::*)(SimpleDataTableRow*)>(&T::AddRowData),
                Script)
        .Method("RemoveRowData", &T::RemoveRowData, Script)
        .Method("GetRowData",
                static_cast<SimpleDataTableRow* (T::*)(int32_t) const>(&T::GetRowData), Script)
        .Method("GetRowData",
                static_cast<SimpleDataTableRow* (T::*)(const RowCondition&) const>(&T::GetRowData),
                Script)
        .Method("GetRowData",
                static_cast<SimpleDataTableRow* (T::*)(const std::vector<std::string>&)>(
                    &T::GetRowData),
                Script)
        .Method("GetRowDataAll", &T::GetRowDataAll, Script)
        .Method("GetColumnDataAll", &T::GetColumnDataAll, Script)
        .Method("ForeachRow", &T::ForeachRow, Script)
        .Method("ForeachRowWithIndex", &T::ForeachRowWithIndex, Script)
        .Method("ForeachColumn", &T::ForeachColumn, Script)
        .Method("ForeachColumnWithIndex", &T::ForeachColumnWithIndex, Script)
        .Method("SortRowData", &T::SortRowData, Script)
        .Method("GetRowIndex", &T::GetRowIndex, Script)
        .Method("GetColumnIndex", &T::GetColumnIndex, Script);
}

const std::vector<std::string>& SimpleDataTable::PrimaryKeys() {
    // The optional tells "not gathered yet" from "gathered, but no key columns", so a table
    // without keys does not scan its columns again on each look-up.
    if (!m_PrimaryKeys) {
        m_PrimaryKeys.emplace();
        for (const Ref<SimpleDataTableColumn>& column : _tableColumns) {
            if (column && column->isPrimaryKey) {
                m_PrimaryKeys->push_back(column->columnTitle);
            }
        }
    }
    return *m_PrimaryKeys;
}

std::string SimpleDataTable::NextRowId() const {
    return Vantor::ToString(RowCount() + 1);
}

const TypeInfo& SimpleDataTable::RowType() const {
    return TypeOf<SimpleDataTableRow>();
}

// RowType is virtual and the row is created through reflection, so a table set up with a row
// subclass gets that subclass here without this code knowing it. A type that yields no
// SimpleDataTableRow throws instead of putting a null row in the table.
Ref<SimpleDataTableRow> SimpleDataTable::MakeRow() const {
    Ref<Object> made = RowType().Create();
    auto* row = dynamic_cast<SimpleDataTableRow*>(made.Get());
    if (row == nullptr) {
        throw InvalidOperationError(
            Format("table {} cannot make rows of {}", _tableName, RowType().Name()));
    }
    return Ref<SimpleDataTableRow>(row);
}

// Filtering renumbers the columns. Given a key "id", an unflagged "note" and a concerned "text",
// the table keeps "id" at 0 and "text" at 1, so cells passed to AddRowData must follow the kept
// columns and not the caller's list. The argument must be a list other than _tableColumns, which
// is emptied before it is read.
void SimpleDataTable::ResetColumns(const std::vector<Ref<SimpleDataTableColumn>>& columns) {
    _isDirty = true;
    _tableColumns.clear();
    for (const Ref<SimpleDataTableColumn>& column : columns) {
        if (column && column->IsDataColumn()) {
            _tableColumns.push_back(column);
        }
    }
}

bool SimpleDataTable::LoadData() {
    // Clearing comes before the file check, so a missing file leaves an empty table and not the
    // former rows. It also keeps loaded rows from being appended to old ones.
    ClearData();
    if (!File::Exists(dbFile())) {
        return false;
    }
    OnLoadData();
    return true;
}

void SimpleDataTable::ClearData() {
    _tableRows.clear();
    _isDirty = true;
}

bool SimpleDataTable::SaveData(bool dirtyOnly) {
    // An empty table is not written even when dirty, so an existing file keeps its last saved rows
    // after ClearData. False therefore means that nothing was written, not that writing failed.
    if (_tableRows.empty() || (dirtyOnly && !_isDirty)) {
        return false;
    }
    // The base hook does nothing, so a plain SimpleDataTable reports true without touching a file;
    // GenericSimpleDataTable supplies the writing.
    OnSaveData();
    _isDirty = false;
    return true;
}

// The row is bound to this table before it is appended, so title look-ups on it work as soon as it
// is visible in the table.
Ref<SimpleDataTableRow> SimpleDataTable::AddRowData(const std::vector<Cell>& cells) {
    Ref<SimpleDataTableRow> row = MakeRow();
    row->Reset(this, cells);
    return AddRowData(row.Get());
}

// Appends the row as it is: its owner is not changed, so a row made elsewhere needs SetOwner or
// Reset first for access by title. Duplicates are not checked, and a row added twice occupies two
// positions.
Ref<SimpleDataTableRow> SimpleDataTable::AddRowData(SimpleDataTableRow* row) {
    // Refusing null matters beyond this method, because GetColumnDataAll, GetRowIndex and
    // WriteRowsJson dereference each row without a check.
    if (row == nullptr) {
        return nullptr;
    }
    _tableRows.emplace_back(row);
    _isDirty = true;
    return Ref<SimpleDataTableRow>(row);
}

Ref<SimpleDataTableRow> SimpleDataTable::RemoveRowData(SimpleDataTableRow* row) {
    if (row == nullptr) {
        return nullptr;
    }
    // This reference keeps the row alive through the erase, which may drop the table's own, and is
    // then handed to the caller.
    Ref<SimpleDataTableRow> kept(row);
    auto found = std::find(_tableRows.begin(), _tableRows.end(), kept);
    if (found != _tableRows.end()) {
        _tableRows.erase(found);
    }
    // Set whether or not the row was found. The row is returned in both cases, so the result does
    // not tell whether anything was removed.
    _isDirty = true;
    return kept;
}

SimpleDataTableRow* SimpleDataTable::GetRowData(int32_t position) const {
    if (position < 0 || position >= RowCount()) {
        return nullptr;
    }
    SimpleDataTableRow* row = _tableRows[static_cast<size_t>(position)].Get();
    // A row can be appended from outside with a class other than the table's row class. Such a row
    // still counts in RowCount, but reading it by position gives null.
    return row != nullptr && row->GetType().IsA(RowType()) ? row : nullptr;
}

SimpleDataTableRow* SimpleDataTable::GetRowData(const RowCondition& condition) const {
    if (!condition) {
        return nullptr;
    }
    // A condition may change the table: walk a copy, so that every row it saw stays alive.
    std::vector<Ref<SimpleDataTableRow>> rows = _tableRows;
    // Stops at the first match in table order. A null result can mean no match as well as no
    // condition; GetRowDataAll is the one that tells them apart.
    for (const Ref<SimpleDataTableRow>& row : rows) {
        if (condition(row.Get())) {
            return row.Get();
        }
    }
    return nullptr;
}

SimpleDataTableRow* SimpleDataTable::GetRowData(const std::vector<std::string>& keyValues) {
    int32_t index = GetRowIndex(keyValues);
    return index < 0 ? nullptr : _tableRows[static_cast<size_t>(index)].Get();
}

std::optional<std::vector<Ref<SimpleDataTableRow>>>
SimpleDataTable::GetRowDataAll(const RowCondition& condition) const {
    // No condition gives no list at all, whereas a condition that matches nothing gives an empty
    // list.
    if (!condition) {
        return std::nullopt;
    }
    std::vector<Ref<SimpleDataTableRow>> rows = _tableRows;
    std::vector<Ref<SimpleDataTableRow>> matching;
    for (const Ref<SimpleDataTableRow>& row : rows) {
        if (condition(row.Get())) {
            matching.push_back(row);
        }
    }
    return matching;
}

std::optional<std::vector<std::vector<Cell>>>
SimpleDataTable::GetColumnDataAll(const std::optional<std::vector<std::string>>& titles) const {
    if (!titles || titles->empty()) {
        return std::nullopt;
    }
    // Titles are resolved once, ahead of the rows, so an unknown title logs one line instead of
    // one per row. Results follow the order asked for: with columns "id" and "text", asking for
    // "text" then "id" gives positions 1 and 0, and the row "7", "Hi" comes out as "Hi", "7".
    std::vector<int32_t> positions;
    positions.reserve(titles->size());
    for (const std::string& title : *titles) {
        positions.push_back(GetColumnIndex(title));
    }
    std::vector<std::vector<Cell>> columns;
    columns.reserve(_tableRows.size());
    for (const Ref<SimpleDataTableRow>& row : _tableRows) {
        std::vector<Cell>& cells = columns.emplace_back();
        for (int32_t position : positions) {
            // Covers both an unknown title, whose position is -1, and a row with fewer cells than
            // columns. Either adds an absent cell, so each result row has exactly one cell per
            // requested title.
            bool inside = position >= 0 && static_cast<size_t>(position) < row->_rowData.size();
            cells.push_back(inside ? row->_rowData[static_cast<size_t>(position)] : std::nullopt);
        }
    }
    return columns;
}

void SimpleDataTable::ForeachRow(const Callback<void(SimpleDataTableRow*)>& callback) const {
    if (!callback) {
        return;
    }
    // The loop runs over the copy, so rows that the callback adds are not visited and rows that it
    // removes still are, kept alive by the copied references.
    std::vector<Ref<SimpleDataTableRow>> rows = _tableRows;
    for (const Ref<SimpleDataTableRow>& row : rows) {
        callback(row.Get());
    }
}

void SimpleDataTable::ForeachRowWithIndex(
    const Callback<void(SimpleDataTableRow*, int32_t)>& callback) const {
    if (!callback) {
        return;
    }
    std::vector<Ref<SimpleDataTableRow>> rows = _tableRows;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Skipped rows still use up their index, so the number passed on is the row's position in
        // the table when the walk began, not a count of visits.
        if (rows[i] && rows[i]->GetType().IsA(RowType())) {
            callback(rows[i].Get(), static_cast<int32_t>(i));
        }
    }
}

void SimpleDataTable::ForeachColumn(const Callback<void(SimpleDataTableColumn*)>& callback) const {
    if (!callback) {
        return;
    }
    // Copied for the same reason as the rows: a callback may call ResetColumns, which would
    // otherwise invalidate the iteration.
    std::vector<Ref<SimpleDataTableColumn>> columns = _tableColumns;
    for (const Ref<SimpleDataTableColumn>& column : columns) {
        callback(column.Get());
    }
}

void SimpleDataTable::ForeachColumnWithIndex(
    const Callback<void(SimpleDataTableColumn*, int32_t)>& callback) const {
    if (!callback) {
        return;
    }
    std::vector<Ref<SimpleDataTableColumn>> columns = _tableColumns;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]) {
            callback(columns[i].Get(), static_cast<int32_t>(i));
        }
    }
}

void SimpleDataTable::SortRowData(const RowComparison& comparison) {
    if (!comparison) {
        return;
    }
    // A merge of sorted runs: bounded by the indexes alone, so a comparison that is no order
    // (or that changes the table) gives some order, never a read out of bounds.
    std::vector<Ref<SimpleDataTableRow>> rows = _tableRows;
    std::vector<Ref<SimpleDataTableRow>> merged(rows.size());
    // Each pass merges neighbouring runs of the current width and doubles it. For 3, 1, 2, width 1
    // merges 3 with 1 and carries 2 over, giving 1, 3, 2; width 2 merges the run 1, 3 with 2,
    // giving 1, 2, 3; width 4 ends the loop.
    for (size_t width = 1; width < rows.size(); width *= 2) {
        for (size_t left = 0; left < rows.size(); left += 2 * width) {
            // Both bounds are clamped to the row count, so a last run without a full partner is
            // merged with a shorter one or simply copied across.
            size_t middle = std::min(left + width, rows.size());
            size_t right = std::min(left + 2 * width, rows.size());
            size_t a = left;
            size_t b = middle;
            size_t out = left;
            while (a < middle && b < right) {
                // The right row goes first only when it is strictly below the left one. On a tie
                // the left row is taken, which keeps equal rows in their former order.
                merged[out++] =
                    comparison(rows[b].Get(), rows[a].Get()) < 0 ? rows[b++] : rows[a++];
            }
            while (a < middle) {
                merged[out++] = rows[a++];
            }
            while (b < right) {
                merged[out++] = rows[b++];
            }
        }
        // The merged pass becomes the input of the next one. The old list can serve as the output
        // without clearing, because a pass writes each of its positions.
        rows.swap(merged);
    }
    _tableRows = std::move(rows);
    _isDirty = true;
}

int32_t SimpleDataTable::GetRowIndex(const std::optional<std::vector<std::string>>& keyValues) {
    const std::vector<std::string>& keys = PrimaryKeys();
    // Values are matched to keys by position, so they must come in the order of the key columns. A
    // table without keys accepts an empty list and then matches its first row, as there is nothing
    // to compare.
    if (!keyValues || keyValues->size() != keys.size()) {
        return -1;
    }
    std::vector<int32_t> positions;
    positions.reserve(keys.size());
    for (const std::string& key : keys) {
        positions.push_back(GetColumnIndex(key));
    }
    for (size_t r = 0; r < _tableRows.size(); ++r) {
        const std::vector<Cell>& cells = _tableRows[r]->_rowData;
        bool match = true;
        for (size_t k = 0; match && k < positions.size(); ++k) {
            // A key column that was not found has position -1, which turns into the largest size_t
            // and fails the bounds check, so no row matches.
            auto position = static_cast<size_t>(positions[k]);
            // An absent cell compares unequal to any text, the empty one included, so a row
            // lacking a key cell cannot be found by an empty key value.
            match = position < cells.size() && cells[position] == (*keyValues)[k];
        }
        if (match) {
            return static_cast<int32_t>(r);
        }
    }
    return -1;
}

// Compares titles exactly, case included, and returns the first column when several share a title.
int32_t SimpleDataTable::GetColumnIndex(std::string_view title) const {
    for (size_t i = 0; i < _tableColumns.size(); ++i) {
        if (_tableColumns[i] && _tableColumns[i]->columnTitle == title) {
            return static_cast<int32_t>(i);
        }
    }
    Log::Error(Format("获取数据列索引失败, table = {}, column = {}", _tableName, title));
    return -1;
}

// The JSON file ------------------------------------------------------------------------------

GenericSimpleDataTable::GenericSimpleDataTable(
    std::string name, const std::vector<Ref<SimpleDataTableColumn>>& columns,
    const TypeInfo& rowType)
    : SimpleDataTable(std::move(name), columns)
    , m_RowType(&rowType) {
    // Checked at construction so that an unsuitable row class fails here and not at the first load
    // or AddRowData. The table keeps only a pointer to the type, which must therefore outlive it.
    if (!rowType.IsA(TypeOf<SimpleDataTableRow>()) || !rowType.CanCreate()) {
        throw ArgumentError(Format("rows of table {} must be a SimpleDataTableRow that can be "
                                   "made, not {}",
                                   _tableName, rowType.Name()));
    }
}

void GenericSimpleDataTable::Describe(TypeBuilder<GenericSimpleDataTable>& type) {
    type.Base<SimpleDataTable>();
}

std::string GenericSimpleDataTable::WriteRowsJson() const {
    JsonValue rows = JsonValue::Array();
    for (const Ref<SimpleDataTableRow>& row : _tableRows) {
        // Members are written per column, so cells beyond the last column do not reach the file,
        // and a row that is too short still gets all its members, with null for the missing ones.
        JsonValue& object = rows.Append(JsonValue::Object());
        // Each cell is found by its column's title, as readers of the file do.
        for (size_t c = 0; c < _tableColumns.size(); ++c) {
            const std::string& title = _tableColumns[c]->columnTitle;
            size_t position = c;
            // With titles "id", "text", "text", the third column finds the match at 1 and writes
            // cell 1 again instead of cell 2, so the first column of a repeated title decides the
            // stored value.
            for (size_t earlier = 0; earlier < c; ++earlier) {
                if (_tableColumns[earlier]->columnTitle == title) {
                    position = earlier;
                    break;
                }
            }
            const Cell* cell = position < row->_rowData.size() ? &row->_rowData[position] : nullptr;
            object.Set(title, cell != nullptr && *cell ? JsonValue(**cell) : JsonValue());
        }
    }
    return rows.Write(true, JsonEscape::Ascii);
}

void GenericSimpleDataTable::OnLoadData() {
    std::string path = dbFile();
    JsonValue rows = JsonValue::Parse(File::ReadAllText(path), path);
    // LoadData has already cleared the table, so throwing here leaves it without rows.
    if (!rows.IsArray()) {
        throw FormatError(
            Format("{}: a table file holds an array of rows, not {}", path, rows.KindName()));
    }
    for (const JsonValue& element : rows.Items()) {
        std::vector<Cell> cells;
        cells.reserve(_tableColumns.size());
        // Cells are gathered in column order, whatever the order of members in the file, so a file
        // written under another column order still loads correctly. Members that match no column
        // are ignored.
        for (const Ref<SimpleDataTableColumn>& column : _tableColumns) {
            const JsonValue* value =
                element.IsObject() ? element.Find(column->columnTitle) : nullptr;
            // Only JSON text becomes a cell. A missing member, null or a bare number such as 5
            // reads as absent, and an element that is no object still adds a row, with all its
            // cells absent.
            cells.push_back(value != nullptr && value->IsString() ? Cell(value->AsString())
                                                                  : std::nullopt);
        }
        AddRowData(cells);
    }
}

void GenericSimpleDataTable::OnSaveData() {
    // The whole text is built in memory before the file helper is called, so an error while
    // building it leaves the existing file as it was.
    FileUtils::SaveTextFile(dbFile(), WriteRowsJson());
}

} // namespace Vantor::QKSimpleDatabase
