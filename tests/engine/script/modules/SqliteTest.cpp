#include <cstdlib>
#include <gmock/gmock.h>

#include "ModuleTest.h"

namespace Vantor {
namespace {

TEST_F(ModuleTest, SqliteRunsStatementsWithBoundParameters) {
    Lua(R"lua(
        local sqlite3 = require("sqlite3")
        local db = sqlite3.open(":memory:")
        db:exec([[
            create table actor (id integer primary key, name text, weight real, photo blob);
            -- a comment between statements
            insert into actor (name, weight) values ('Ada', 61.5);
        ]])
        expect_eq(db:last_insert_id(), 1)
        -- A value that looks like SQL stays a value.
        local sly = "x'); drop table actor; --"
        expect_eq(db:exec("insert into actor (name, weight) values (?, ?)", {sly, 70}), 1)
        expect_eq(db:exec("insert into actor (name, photo) values (:name, @photo)",
            {name = "Bo", photo = sqlite3.blob("\0\1\2")}), 1)
        db:exec("insert into actor (name, weight) values ($name, ?2)", {name = "Cy", [2] = true})

        local names = {}
        for row in db:rows("select id, name, weight, photo from actor order by id") do
            names[#names + 1] = row.name
            if row.id == 3 then
                expect_eq(row.weight, nil) -- null
                expect_eq(row.photo, "\0\1\2")
            end
        end
        expect_eq(table.concat(names, "|"), "Ada|" .. sly .. "|Bo|Cy")
        expect_eq(db:first("select weight from actor where name = ?", {"Ada"}).weight, 61.5)
        -- true binds as 1, which the real column keeps as 1.0.
        expect_eq(db:first("select weight from actor where name = ?", {"Cy"}).weight, 1.0)
        expect_eq(math.type(db:first("select count(*) as n from actor").n), "integer")
        expect_eq(db:first("select 1 where 0"), nil)
        expect_eq(db:first("select typeof(?) as t", {"text"}).t, "text")
        expect_eq(db:first("select typeof(?) as t", {sqlite3.blob("x")}).t, "blob")
        expect_eq(db:first("select typeof(?) as t", {2.0}).t, "real")
        expect_eq(db:first("select length(cast(? as blob)) as n", {"a\0b"}).n, 3)

        local statement = db:prepare("select name from actor where id > :min order by id")
        expect_eq(statement:columns()[1], "name")
        statement:bind({min = 2})
        expect_eq(statement:step(), true)
        expect_eq(statement:row().name, "Bo")
        local values, count = statement:values()
        expect_eq(values[1], "Bo")
        expect_eq(count, 1)
        expect_eq(statement:step(), true)
        expect_eq(statement:step(), false)
        local seen = 0
        for row in statement:rows({min = 0}) do seen = seen + 1 end
        expect_eq(seen, 4)
        for row in statement:rows() do seen = seen + 1 end -- Bindings stay.
        expect_eq(seen, 8)
        statement:bind("min", 3)
        local after = 0
        for row in statement:rows() do after = after + 1 end
        expect_eq(after, 1)
        statement:finalize()
        expect_error("the statement is finalized", statement.step, statement)
        db:close()
        expect_error("the database is closed", db.exec, db, "select 1")
        expect_eq(db:is_open(), false)
    )lua");
}

TEST_F(ModuleTest, SqliteReportsItsErrors) {
    const struct {
        const char* code;
        const char* error;
    } kRows[] = {
        {"db:exec('selec 1')", "sqlite3: near \"selec\": syntax error"},
        {"db:exec('select * from nowhere')", "sqlite3: no such table: nowhere"},
        {"db:exec('insert into t values (1); insert into t values (1)')",
         "sqlite3: UNIQUE constraint failed: t.id"},
        {"db:exec('select ?; select ?', {1})", "more than one statement"},
        {"db:prepare('')", "the SQL holds no statement"},
        {"db:exec('select ?', {1, 2})", "parameter #2 is out of range: the statement takes 1"},
        {"db:exec('select :a', {b = 1})", "the statement has no parameter named 'b'"},
        {"db:exec('select ?', {{}})", "parameter #1: a table cannot be bound"},
        {"db:exec('select ?', {[true] = 1})", "keyed by position or name, not by a boolean"},
        {"db:prepare('select 1'):row()", "no current row"},
        {"sqlite3.open('/nonexistent/folder/x.db')",
         "sqlite3: cannot open '/nonexistent/folder/x.db'"},
        {"sqlite3.open(':memory:', 'rx')", "one of 'rwc', 'rw', 'ro' expected, got 'rx'"},
    };
    Lua(R"lua(
        sqlite3 = require("sqlite3")
        db = sqlite3.open(":memory:")
        db:exec("create table t (id integer primary key)")
    )lua");
    for (const auto& row : kRows) {
        EXPECT_THAT(LuaError(row.code), testing::HasSubstr(row.error)) << row.code;
    }
    // The failed insert left the first row alone; the database goes on.
    Lua("expect_eq(db:first('select count(*) as n from t').n, 1)");
}

TEST_F(ModuleTest, SqliteStatementsOutliveOrFollowTheirDatabase) {
    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/game.db";
    state.SetGlobal("path", path);
    Lua(R"lua(
        local sqlite3 = require("sqlite3")
        do
            local db <close> = sqlite3.open(path)
            db:exec("create table save (slot integer, data blob)")
            db:exec("insert into save values (?, ?)", {1, sqlite3.blob("state")})
        end
        local readonly = sqlite3.open(path, "ro")
        expect_error("attempt to write a readonly database", readonly.exec, readonly,
            "insert into save values (2, null)")
        -- Leaving a loop early finalizes its statement.
        for row in readonly:rows("select slot from save") do
            break
        end
        local kept = readonly:prepare("select data from save")
        readonly = nil
        collectgarbage()
        -- The statement keeps its database open.
        expect_eq(kept:step(), true)
        expect_eq(kept:row().data, "state")
        local db = sqlite3.open(path)
        local orphan = db:prepare("select 1")
        db:close()
        expect_error("finalized (or its database closed)", orphan.step, orphan)
        orphan = nil
        db = nil
        collectgarbage()
    )lua");
}

} // namespace
} // namespace Vantor
