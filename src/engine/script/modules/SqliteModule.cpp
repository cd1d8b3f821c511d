// "sqlite3": SQLite databases, with values always bound as parameters, never pasted into SQL.

#include <sqlite3.h>
#include <unordered_set>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

constexpr const char* kDatabaseClass = "Vantor.sqlite3.database";
constexpr const char* kStatementClass = "Vantor.sqlite3.statement";
constexpr const char* kBlobClass = "Vantor.sqlite3.blob";

struct Statement;

/// An open connection and the statements prepared on it, which closing finalizes.
struct Database {
    sqlite3* handle = nullptr;
    std::unordered_set<Statement*> statements;

    ~Database() { Close(); }
    void Close();
};

/// A prepared statement. Its user value 1 is its database, which it keeps alive.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Database* database = nullptr;
    /// Calls now reading the statement while Lua allocates, when a finalizer may close the
    /// database or finalize the statement: that waits until the last of them ends.
    int busy = 0;
    bool finalizeLater = false;

    ~Statement() { Finalize(); }
    void Detach() {
        if (database) {
            database->statements.erase(this);
            database = nullptr;
        }
    }
    void Finalize() {
        Detach();
        if (busy > 0) {
            finalizeLater = true;
            return;
        }
        sqlite3_finalize(handle);
        handle = nullptr;
    }
};

/// Marks a statement busy for the length of a native frame.
class InUse {
public:
    explicit InUse(Statement& statement) : m_Statement(statement) { ++m_Statement.busy; }
    ~InUse() {
        if (--m_Statement.busy == 0 && m_Statement.finalizeLater) {
            m_Statement.Finalize();
        }
    }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;

private:
    Statement& m_Statement;
};

void Database::Close() {
    for (Statement* statement : statements) {
        statement->database = nullptr;
        if (statement->busy > 0) {
            statement->finalizeLater = true;
        } else {
            sqlite3_finalize(statement->handle);
            statement->handle = nullptr;
        }
    }
    statements.clear();
    // The connection itself goes when the last statement that still uses it is finalized.
    sqlite3_close_v2(handle);
    handle = nullptr;
}

/// Finalizes a statement that only a native frame holds, also when a Lua error unwinds it.
struct OwnedStatement {
    sqlite3_stmt* handle = nullptr;
    ~OwnedStatement() { sqlite3_finalize(handle); }
};

[[noreturn]] void Fail(lua_State* L, sqlite3* handle) {
    luaL_error(L, "sqlite3: %s", sqlite3_errmsg(handle));
    std::terminate();
}

Database& CheckDatabase(lua_State* L, int index = 1) {
    Database& database = CheckObject<Database>(L, index, kDatabaseClass);
    if (database.handle == nullptr) {
        luaL_error(L, "sqlite3: the database is closed");
    }
    return database;
}

Statement& CheckStatement(lua_State* L, int index = 1) {
    Statement& statement = CheckObject<Statement>(L, index, kStatementClass);
    if (statement.handle == nullptr) {
        luaL_error(L, "sqlite3: the statement is finalized (or its database closed)");
    }
    return statement;
}

/// Whether the SQL from `tail` on holds nothing but space and comments.
bool IsBlank(sqlite3* handle, const char* tail, const char* end) {
    while (tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        if (sqlite3_prepare_v2(handle, tail, static_cast<int>(end - tail), &next, &after) !=
            SQLITE_OK) {
            return false;
        }
        if (next) {
            sqlite3_finalize(next);
            return false;
        }
        if (after == tail) {
            return true;
        }
        tail = after;
    }
    return true;
}

/// Prepares the one statement of `sql`.
sqlite3_stmt* PrepareOne(lua_State* L, sqlite3* handle, std::string_view sql) {
    luaL_argcheck(L, sql.size() < INT32_MAX, 2, "SQL too long");
    const char* end = sql.data() + sql.size();
    const char* tail = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, &tail) !=
        SQLITE_OK) {
        Fail(L, handle);
    }
    OwnedStatement owned{statement};
    if (statement == nullptr) {
        luaL_error(L, "sqlite3: the SQL holds no statement");
    }
    if (!IsBlank(handle, tail, end)) {
        luaL_error(L, "sqlite3: the SQL holds more than one statement; give them to exec without "
                      "parameters, or prepare them one by one");
    }
    owned.handle = nullptr;
    return statement;
}

// --- Values --------------------------------------------------------------------------------------

void BindValue(lua_State* L, sqlite3_stmt* statement, int parameter, int index, const char* name) {
    int status = SQLITE_OK;
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        status = sqlite3_bind_null(statement, parameter);
        break;
    case LUA_TBOOLEAN:
        status = sqlite3_bind_int(statement, parameter, lua_toboolean(L, index));
        break;
    case LUA_TNUMBER:
        status = lua_isinteger(L, index)
                     ? sqlite3_bind_int64(statement, parameter, lua_tointeger(L, index))
                     : sqlite3_bind_double(statement, parameter, lua_tonumber(L, index));
        break;
    case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, index, &size);
        status =
            sqlite3_bind_text64(statement, parameter, text, size, SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    default:
        if (luaL_testudata(L, index, kBlobClass) != nullptr) {
            lua_getiuservalue(L, index, 1);
            size_t size = 0;
            const char* data = lua_tolstring(L, -1, &size);
            status = sqlite3_bind_blob64(statement, parameter, data, size, SQLITE_TRANSIENT);
            lua_pop(L, 1);
            break;
        }
        luaL_error(L,
                   "sqlite3: parameter %s: a %s cannot be bound (nil, booleans, numbers, "
                   "strings and sqlite3.blob values can)",
                   name, luaL_typename(L, index));
    }
    if (status != SQLITE_OK) {
        Fail(L, sqlite3_db_handle(statement));
    }
}

/// The parameter named `name`: "id" stands for ":id", "@id" or "$id"; a name that starts with one
/// of those (or "?") is taken as it stands.
int ParameterIndex(lua_State* L, sqlite3_stmt* statement, const std::string& name) {
    int parameter = 0;
    if (!name.empty() && std::string_view(":@$?").find(name[0]) != std::string_view::npos) {
        parameter = sqlite3_bind_parameter_index(statement, name.c_str());
    } else {
        for (const char* prefix : {":", "@", "$"}) {
            parameter = sqlite3_bind_parameter_index(statement, (prefix + name).c_str());
            if (parameter != 0) {
                break;
            }
        }
    }
    if (parameter == 0) {
        luaL_error(L, "sqlite3: the statement has no parameter named '%s'", name.c_str());
    }
    return parameter;
}

/// Binds a table of parameters: its list part by position, its string keys by name (":id",
/// "@id" or "$id" for the key "id"). Parameters that it leaves out are null.
void BindTable(lua_State* L, sqlite3_stmt* statement, int table) {
    table = lua_absindex(L, table);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int count = sqlite3_bind_parameter_count(statement);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        int parameter = 0;
        std::string name;
        if (lua_isinteger(L, -2)) {
            lua_Integer position = lua_tointeger(L, -2);
            name = Format("#{}", position);
            if (position < 1 || position > count) {
                luaL_error(L, "sqlite3: parameter %s is out of range: the statement takes %d",
                           name.c_str(), count);
            }
            parameter = static_cast<int>(position);
        } else if (lua_type(L, -2) == LUA_TSTRING) {
            name = lua_tostring(L, -2);
            parameter = ParameterIndex(L, statement, name);
        } else {
            luaL_error(L, "sqlite3: parameters are keyed by position or name, not by a %s",
                       luaL_typename(L, -2));
        }
        BindValue(L, statement, parameter, -1, name.c_str());
        lua_pop(L, 1);
    }
}

void PushColumn(lua_State* L, sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        lua_pushinteger(L, sqlite3_column_int64(statement, column));
        return;
    case SQLITE_FLOAT:
        lua_pushnumber(L, sqlite3_column_double(statement, column));
        return;
    case SQLITE_TEXT:
        lua_pushlstring(L, reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                        static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        return;
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(statement, column);
        lua_pushlstring(L, data ? static_cast<const char*>(data) : "",
                        static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        return;
    }
    default:
        lua_pushnil(L);
        return;
    }
}

/// The current row as a table by column name; nulls are absent.
void PushRow(lua_State* L, sqlite3_stmt* statement) {
    int columns = sqlite3_column_count(statement);
    lua_createtable(L, 0, columns);
    for (int i = 0; i < columns; ++i) {
        PushColumn(L, statement, i);
        lua_setfield(L, -2, sqlite3_column_name(statement, i));
    }
}

/// Steps once: true for a row, false when done; an error resets the statement and is raised.
bool Step(lua_State* L, sqlite3_stmt* statement) {
    int status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
        return true;
    }
    if (status == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(statement);
    Fail(L, sqlite3_db_handle(statement));
}

// --- Module --------------------------------------------------------------------------------------

/// open(path[, mode]): mode "rwc" (read, write, create: the default), "rw" or "ro".
int Open(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    static constexpr const char* kModes[] = {"rwc", "rw", "ro"};
    static constexpr int kFlags[] = {SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY};
    int mode = CheckOption(L, 2, "rwc", kModes);
    Database& database = *NewObject<Database>(L, kDatabaseClass, 0);
    // Paths are file names only, never URIs that could carry options.
    int status = sqlite3_open_v2(path, &database.handle, kFlags[mode], nullptr);
    if (status != SQLITE_OK) {
        std::string message =
            database.handle ? sqlite3_errmsg(database.handle) : sqlite3_errstr(status);
        database.Close();
        return luaL_error(L, "sqlite3: cannot open '%s': %s", path, message.c_str());
    }
    sqlite3_extended_result_codes(database.handle, 1);
    return 1;
}

/// blob(bytes): a value that binds as a BLOB; plain strings bind as TEXT.
int Blob(lua_State* L) {
    CheckBytes(L, 1);
    lua_newuserdatauv(L, 0, 1);
    lua_pushvalue(L, 1);
    lua_setiuservalue(L, -2, 1);
    luaL_setmetatable(L, kBlobClass);
    return 1;
}

// --- Database ------------------------------------------------------------------------------------

/// exec(sql[, params]): runs the statements of `sql`, discarding rows; with parameters, `sql`
/// must be one statement. Returns the rows changed by the last one.
int Exec(lua_State* L) {
    Database& database = CheckDatabase(L);
    std::string_view sql = CheckBytes(L, 2);
    if (!lua_isnoneornil(L, 3)) {
        luaL_checktype(L, 3, LUA_TTABLE);
        OwnedStatement statement{PrepareOne(L, database.handle, sql)};
        BindTable(L, statement.handle, 3);
        while (Step(L, statement.handle)) {
        }
    } else {
        luaL_argcheck(L, sql.size() < INT32_MAX, 2, "SQL too long");
        const char* tail = sql.data();
        const char* end = sql.data() + sql.size();
        while (tail < end) {
            OwnedStatement statement;
            const char* next = nullptr;
            if (sqlite3_prepare_v2(database.handle, tail, static_cast<int>(end - tail),
                                   &statement.handle, &next) != SQLITE_OK) {
                Fail(L, database.handle);
            }
            if (next == tail) {
                break;
            }
            tail = next;
            if (statement.handle) {
                while (Step(L, statement.handle)) {
                }
            }
        }
    }
    lua_pushinteger(L, sqlite3_changes64(database.handle));
    return 1;
}

/// prepare(sql): one statement, to bind and step.
int Prepare(lua_State* L) {
    Database& database = CheckDatabase(L);
    std::string_view sql = CheckBytes(L, 2);
    OwnedStatement owned{PrepareOne(L, database.handle, sql)};
    Statement& statement = *NewObject<Statement>(L, kStatementClass, 1);
    database.statements.insert(&statement);
    statement.handle = owned.handle;
    statement.database = &database;
    owned.handle = nullptr;
    lua_pushvalue(L, 1);
    lua_setiuservalue(L, -2, 1);
    return 1;
}

/// The iterator of `rows`: upvalue 1 is the statement; upvalue 2 whether to finalize at the end.
int NextRow(lua_State* L) {
    Statement& statement = CheckObject<Statement>(L, lua_upvalueindex(1), kStatementClass);
    if (statement.handle == nullptr) {
        return 0;
    }
    InUse use(statement);
    if (Step(L, statement.handle)) {
        PushRow(L, statement.handle);
        return 1;
    }
    if (lua_toboolean(L, lua_upvalueindex(2))) {
        statement.Finalize();
    } else {
        sqlite3_reset(statement.handle);
    }
    return 0;
}

/// Pushes the values of a generic `for` over the rows of the statement at `index`, which is
/// also its closing value, so that leaving the loop early finalizes a statement made for it.
int PushRows(lua_State* L, int index, bool finalize) {
    lua_pushvalue(L, index);
    lua_pushboolean(L, finalize);
    lua_pushcclosure(L, &Guarded<NextRow>, 2);
    lua_pushnil(L);
    lua_pushnil(L);
    if (finalize) {
        lua_pushvalue(L, index);
    } else {
        lua_pushnil(L);
    }
    return 4;
}

/// rows(sql[, params]): for row in db:rows(...) do ... end.
int DatabaseRows(lua_State* L) {
    lua_settop(L, 3);
    Prepare(L);
    int statement = lua_gettop(L);
    if (!lua_isnil(L, 3)) {
        luaL_checktype(L, 3, LUA_TTABLE);
        BindTable(L, CheckStatement(L, statement).handle, 3);
    }
    return PushRows(L, statement, true);
}

/// first(sql[, params]): the first row, or nothing.
int First(lua_State* L) {
    Database& database = CheckDatabase(L);
    OwnedStatement statement{PrepareOne(L, database.handle, CheckBytes(L, 2))};
    if (!lua_isnoneornil(L, 3)) {
        luaL_checktype(L, 3, LUA_TTABLE);
        BindTable(L, statement.handle, 3);
    }
    if (!Step(L, statement.handle)) {
        return 0;
    }
    PushRow(L, statement.handle);
    return 1;
}

int Changes(lua_State* L) {
    lua_pushinteger(L, sqlite3_changes64(CheckDatabase(L).handle));
    return 1;
}

int LastInsertId(lua_State* L) {
    lua_pushinteger(L, sqlite3_last_insert_rowid(CheckDatabase(L).handle));
    return 1;
}

int CloseDatabase(lua_State* L) {
    CheckObject<Database>(L, 1, kDatabaseClass).Close();
    return 0;
}

int IsOpen(lua_State* L) {
    lua_pushboolean(L, CheckObject<Database>(L, 1, kDatabaseClass).handle != nullptr);
    return 1;
}

// --- Statement -----------------------------------------------------------------------------------

/// bind(params) binds a table as `exec` does; bind(position or name, value) binds one value.
int Bind(lua_State* L) {
    Statement& statement = CheckStatement(L);
    if (lua_istable(L, 2)) {
        BindTable(L, statement.handle, 2);
    } else {
        // One value joins those bound before.
        luaL_checkany(L, 3);
        sqlite3_reset(statement.handle);
        int parameter = 0;
        std::string name;
        if (lua_isinteger(L, 2)) {
            lua_Integer position = lua_tointeger(L, 2);
            name = Format("#{}", position);
            if (position < 1 || position > sqlite3_bind_parameter_count(statement.handle)) {
                return luaL_error(L, "sqlite3: parameter %s is out of range", name.c_str());
            }
            parameter = static_cast<int>(position);
        } else {
            name = luaL_checkstring(L, 2);
            parameter = ParameterIndex(L, statement.handle, name);
        }
        BindValue(L, statement.handle, parameter, 3, name.c_str());
    }
    lua_settop(L, 1);
    return 1;
}

int StatementStep(lua_State* L) {
    lua_pushboolean(L, Step(L, CheckStatement(L).handle));
    return 1;
}

int Row(lua_State* L) {
    InUse use(CheckStatement(L));
    sqlite3_stmt* statement = CheckStatement(L).handle;
    if (sqlite3_data_count(statement) == 0) {
        return luaL_error(L, "sqlite3: the statement has no current row (step to one first)");
    }
    PushRow(L, statement);
    return 1;
}

/// The current row's values in column order; nulls are nil, and the count comes second.
int Values(lua_State* L) {
    InUse use(CheckStatement(L));
    sqlite3_stmt* statement = CheckStatement(L).handle;
    int columns = sqlite3_data_count(statement);
    lua_createtable(L, columns, 0);
    for (int i = 0; i < columns; ++i) {
        PushColumn(L, statement, i);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushinteger(L, columns);
    return 2;
}

int Columns(lua_State* L) {
    InUse use(CheckStatement(L));
    sqlite3_stmt* statement = CheckStatement(L).handle;
    int columns = sqlite3_column_count(statement);
    lua_createtable(L, columns, 0);
    for (int i = 0; i < columns; ++i) {
        lua_pushstring(L, sqlite3_column_name(statement, i));
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

/// rows([params]): from the start, with `params` bound if given; reset again at the end.
int StatementRows(lua_State* L) {
    Statement& statement = CheckStatement(L);
    if (lua_istable(L, 2)) {
        BindTable(L, statement.handle, 2);
    } else {
        luaL_argcheck(L, lua_isnoneornil(L, 2), 2, "table of parameters expected");
        sqlite3_reset(statement.handle);
    }
    return PushRows(L, 1, false);
}

int Reset(lua_State* L) {
    sqlite3_reset(CheckStatement(L).handle);
    lua_settop(L, 1);
    return 1;
}

int ClearBindings(lua_State* L) {
    sqlite3_clear_bindings(CheckStatement(L).handle);
    lua_settop(L, 1);
    return 1;
}

int FinalizeStatement(lua_State* L) {
    CheckObject<Statement>(L, 1, kStatementClass).Finalize();
    return 0;
}

} // namespace

int OpenSqlite3(lua_State* L) {
    static constexpr Function kDatabaseMethods[] = {
        {"exec", &Guarded<Exec>},
        {"prepare", &Guarded<Prepare>},
        {"rows", &Guarded<DatabaseRows>},
        {"first", &Guarded<First>},
        {"changes", &Changes},
        {"last_insert_id", &LastInsertId},
        {"close", &CloseDatabase},
        {"is_open", &IsOpen},
    };
    DefineClass<Database>(L, kDatabaseClass, kDatabaseMethods);
    lua_pushcfunction(L, &CloseDatabase);
    lua_setfield(L, -2, "__close");
    lua_pop(L, 1);
    static constexpr Function kStatementMethods[] = {
        {"bind", &Guarded<Bind>},
        {"step", &Guarded<StatementStep>},
        {"row", &Guarded<Row>},
        {"values", &Guarded<Values>},
        {"columns", &Guarded<Columns>},
        {"rows", &Guarded<StatementRows>},
        {"reset", &Reset},
        {"clear_bindings", &ClearBindings},
        {"finalize", &FinalizeStatement},
    };
    DefineClass<Statement>(L, kStatementClass, kStatementMethods);
    lua_pushcfunction(L, &FinalizeStatement);
    lua_setfield(L, -2, "__close");
    lua_pop(L, 1);
    luaL_newmetatable(L, kBlobClass);
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {
        {"open", &Guarded<Open>},
        {"blob", &Blob},
    };
    NewModule(L, kFunctions);
    lua_pushstring(L, sqlite3_libversion());
    lua_setfield(L, -2, "version");
    return 1;
}

} // namespace Vantor::LuaModules
