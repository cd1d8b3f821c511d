#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "locqa/simpledb/SimpleDataTable.h"

namespace Vantor::QKSimpleDatabase {

/// Tables kept under their names, in the order they were added.
class SimpleDatabase : public Object {
public:
    static void Describe(TypeBuilder<SimpleDatabase>& type);

    OrderedMap<std::string, Ref<SimpleDataTable>> DataTables;

    virtual std::vector<Ref<SimpleDataTable>> AllDataTables() const;

    /// A table of rows of `T`: nothing without columns; an existing table of that name gets the
    /// columns and keeps its rows.
    template <class T>
    Ref<SimpleDataTable> CreateDataTable(std::string_view name,
                                         const std::vector<Ref<SimpleDataTableColumn>>& columns) {
        return CreateDataTable(&TypeOf<T>(), name, columns);
    }
    Ref<SimpleDataTable> CreateDataTable(const TypeInfo* rowType, std::string_view name,
                                         const std::vector<Ref<SimpleDataTableColumn>>& columns);
    /// `KeyError` when a table of that name is already there.
    void AddDataTable(SimpleDataTable* table);
    bool RemoveDataTable(std::string_view name);
    virtual SimpleDataTable* GetDataTable(std::string_view name) const;
    /// The table when it is of that class, else nothing.
    virtual SimpleDataTable* GetDataTable(const TypeInfo* tableType, std::string_view name) const;
    template <class T>
    T* GetDataTable(std::string_view name) const {
        return dynamic_cast<T*>(GetDataTable(name));
    }
    virtual void ForeachDataTable(const Callback<void(SimpleDataTable*)>& callback) const;
};

} // namespace Vantor::QKSimpleDatabase
