#include "locqa/simpledb/SimpleDatabase.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::QKSimpleDatabase {

void SimpleDatabase::Describe(TypeBuilder<SimpleDatabase>& type) {
    using D = SimpleDatabase;
    type.Base<Object>()
        .Constructor<>(Script)
        .Property(
            "DataTables", +[](const D* db) { return db->DataTables; }, Script)
        .Property("AllDataTables", &D::AllDataTables, Script)
        .Method(
            "CreateDataTable",
            static_cast<Ref<SimpleDataTable> (D::*)(
                const TypeInfo*, std::string_view, const std::vector<Ref<SimpleDataTableColumn>>&)>(
                &D::CreateDataTable),
            Script)
        .Method("AddDataTable", &D::AddDataTable, Script)
        .Method("RemoveDataTable", &D::RemoveDataTable, Script)
        .Method("GetDataTable",
                static_cast<SimpleDataTable* (D::*)(std::string_view) const>(&D::GetDataTable),
                Script)
        .Method("GetDataTable",
                static_cast<SimpleDataTable* (D::*)(const TypeInfo*, std::string_view) const>(
                    &D::GetDataTable),
                Script)
        .Method("ForeachDataTable", &D::ForeachDataTable, Script);
}

std::vector<Ref<SimpleDataTable>> SimpleDatabase::AllDataTables() const {
    std::vector<Ref<SimpleDataTable>> tables;
    tables.reserve(DataTables.size());
    for (const auto& entry : DataTables) {
        tables.push_back(entry.second);
    }
    return tables;
}

Ref<SimpleDataTable>
SimpleDatabase::CreateDataTable(const TypeInfo* rowType, std::string_view name,
                                const std::vector<Ref<SimpleDataTableColumn>>& columns) {
    if (rowType == nullptr) {
        throw ArgumentNullError("CreateDataTable needs the row class");
    }
    if (columns.empty()) {
        return nullptr;
    }
    std::string key(name);
    if (Ref<SimpleDataTable>* existing = DataTables.Find(key)) {
        (*existing)->ResetColumns(columns);
        return *existing;
    }
    Ref<SimpleDataTable> table = MakeRef<GenericSimpleDataTable>(key, columns, *rowType);
    DataTables.Set(key, table);
    return table;
}

void SimpleDatabase::AddDataTable(SimpleDataTable* table) {
    if (table == nullptr) {
        throw ArgumentNullError("AddDataTable needs a table");
    }
    if (DataTables.Contains(table->TableName())) {
        throw KeyError(Format("a table named {} is already in the database", table->TableName()));
    }
    DataTables.Set(table->TableName(), Ref<SimpleDataTable>(table));
}

bool SimpleDatabase::RemoveDataTable(std::string_view name) {
    return DataTables.Erase(std::string(name));
}

SimpleDataTable* SimpleDatabase::GetDataTable(std::string_view name) const {
    const Ref<SimpleDataTable>* table = DataTables.Find(std::string(name));
    return table ? table->Get() : nullptr;
}

SimpleDataTable* SimpleDatabase::GetDataTable(const TypeInfo* tableType,
                                              std::string_view name) const {
    SimpleDataTable* table = GetDataTable(name);
    return table != nullptr && tableType != nullptr && table->GetType().IsA(*tableType) ? table
                                                                                        : nullptr;
}

void SimpleDatabase::ForeachDataTable(const Callback<void(SimpleDataTable*)>& callback) const {
    if (!callback) {
        return;
    }
    std::vector<Ref<SimpleDataTable>> tables = AllDataTables();
    for (const Ref<SimpleDataTable>& table : tables) {
        callback(table.Get());
    }
}

} // namespace Vantor::QKSimpleDatabase
