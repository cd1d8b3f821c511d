/*
 * Exercises data tables whose cells are optional strings, from C++ and from Lua. The fixture gives
 * each test a new database with one table, "Notes", and a file path under the test folder; the
 * tests then drive lookups, cell access, saving, loading and sorting through it, or build tables
 * of their own in a script. Absent and empty cells are kept apart throughout. Log text is gathered
 * because a failed cell lookup answers with a fallback or false and a log line, not with an
 * exception.
 */
#include "locqa/simpledb/SimpleDatabase.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/script/LuaState.h"
#include "locqa/simpledb/LocqaSimpledbTypes.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::QKSimpleDatabase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A row class of its own, as the tables' users make them.
class NoteRow : public SimpleDataTableRow {
public:
    static void Describe(TypeBuilder<NoteRow>& type) { type.Base<SimpleDataTableRow>(); }
};

std::vector<Ref<SimpleDataTableColumn>> NoteColumns() {
    // The last argument decides whether the table keeps the column. With "scratch" left out, the
    // kept indexes are id 0, text 1 and count 2, and the cells of a row vector follow that order.
    return {MakeRef<SimpleDataTableColumn>("id", DataType::String, true, "", true),
            MakeRef<SimpleDataTableColumn>("text", DataType::String, false, "", true),
            MakeRef<SimpleDataTableColumn>("scratch", DataType::String, false, "", false),
            MakeRef<SimpleDataTableColumn>("count", DataType::Int, false, "", true)};
}

class SimpleDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so when several tests share a process these registrations
        // are repeated and have to bear it.
        RegisterLocqaSimpledbTypes();
        Registry::Instance().Register<NoteRow>();
        Registry::Instance().Finish();
        // The sink captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Log::SetOutput([this](LogType, std::string_view text) { logged.emplace_back(text); });
        folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/db";
        table = database.CreateDataTable<NoteRow>("Notes", NoteColumns());
        table->SetDbFile(folder + "/notes.dat");
    }
    void TearDown() override { Log::SetOutput(nullptr); }

    std::vector<std::string> logged;
    std::string folder;
    SimpleDatabase database;
    Ref<SimpleDataTable> table;
};

TEST_F(SimpleDatabaseTest, KeepsDataColumnsAndFindsRowsByKey) {
    EXPECT_EQ(table->ColumnCount(), 3); // "scratch" holds nothing the table keeps.
    EXPECT_THAT(table->PrimaryKeys(), ElementsAre("id"));
    EXPECT_EQ(table->NextRowId(), "1");
    for (const char* id : {"1", "2", "3"}) {
        // Two cells for three columns: "count" is never given, and later reads as absent.
        table->AddRowData(std::vector<Cell>{id, std::string("t") + id});
    }
    // The id follows the number of rows, not the largest id: no rows give "1", three rows give
    // "4", and the two rows left after the removal below give "3", which the last row already has.
    EXPECT_EQ(table->NextRowId(), "4");
    EXPECT_NE(dynamic_cast<NoteRow*>(table->GetRowData(0)), nullptr);
    EXPECT_EQ(table->GetRowIndex(std::vector<std::string>{"2"}), 1);
    // Two values against a single primary key match nothing; the first value alone is not tried.
    EXPECT_EQ(table->GetRowIndex(std::vector<std::string>{"2", "x"}), -1);
    EXPECT_EQ(table->GetRowIndex(std::nullopt), -1);
    EXPECT_EQ(table->GetRowData(std::vector<std::string>{"3"})->GetString("text"), "t3");
    EXPECT_EQ(table->GetRowData(7), nullptr);
    table->RemoveRowData(table->GetRowData(0));
    EXPECT_EQ(table->NextRowId(), "3"); // May repeat an id still in use.

    // The answer has one list per row, in the order of the titles asked for. Row 0 is now the one
    // with id "2". An unknown title such as "nope" still takes its place as an absent value, so
    // positions keep matching the request.
    auto columns = table->GetColumnDataAll(std::vector<std::string>{"text", "nope", "count"});
    ASSERT_TRUE(columns);
    EXPECT_THAT((*columns)[0], ElementsAre("t2", std::nullopt, std::nullopt));

    // An existing name keeps its rows and takes the new columns.
    auto again = database.CreateDataTable<NoteRow>("Notes", {NoteColumns()[1]});
    EXPECT_EQ(again, table);
    EXPECT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->ColumnCount(), 1);
    EXPECT_EQ(database.CreateDataTable<NoteRow>("Empty", {}), nullptr);
    EXPECT_THROW(database.AddDataTable(table.Get()), KeyError);
    EXPECT_EQ(database.GetDataTable(&TypeOf<GenericSimpleDataTable>(), "Notes"), table.Get());
    EXPECT_TRUE(database.RemoveDataTable("Notes"));
    EXPECT_FALSE(database.RemoveDataTable("Notes"));
}

TEST_F(SimpleDatabaseTest, ReadsAndWritesCellsByTitle) {
    Ref<SimpleDataTableRow> row = table->AddRowData(std::vector<Cell>{});
    // Set out of order: each value still lands under its own column, the gap absent.
    EXPECT_TRUE(row->SetInt("count", -12));
    EXPECT_THAT(row->_rowData, ElementsAre(std::nullopt, std::nullopt, "-12"));
    EXPECT_TRUE(row->SetString("id", Cell("7")));
    EXPECT_EQ(row->GetInt("count", 0), -12);
    // Cells hold text whatever setter is used, so the float is stored as "412.5". That does not
    // read as an integer, and GetInt then returns the caller's fallback, 9.
    EXPECT_TRUE(row->SetFloat("text", 412.5f));
    EXPECT_EQ(row->GetString("text"), "412.5");
    EXPECT_EQ(row->GetInt("text", 9), 9);

    logged.clear();
    EXPECT_FALSE(row->SetString("missing", Cell("x")));
    // The table has columns 0 to 2, so index 3 is refused, and the row must not grow to make room
    // for it.
    EXPECT_FALSE(row->SetString(3, Cell("x")));
    EXPECT_EQ(row->_rowData.size(), 3u);
    EXPECT_EQ(row->GetString("missing", Cell("fallback")), "fallback");
    // Two messages are expected: one from the search for the title, and one from GetString, which
    // received -1 as the index. Both are matched as literal text, so rewording either breaks this
    // test.
    EXPECT_THAT(logged, testing::Contains(
                            HasSubstr("获取数据列索引失败, table = Notes, column = missing")));
    EXPECT_THAT(logged, testing::Contains(HasSubstr(
                            "[DataTableRow.GetString] Invalid column(-1) index of table(Notes)")));
}

TEST_F(SimpleDatabaseTest, SavesAbsentCellsAsNullAndLoadsThemAbsent) {
    table->AddRowData(std::vector<Cell>{"1", "\xE4\xB8\xAD\xE6\x96\x87 \"quoted\""});
    table->AddRowData(std::vector<Cell>{"2"});
    // "extra" is a fourth cell with no column, so it is lost on saving. The empty text has to come
    // back as empty, unlike the missing cell of the row before it.
    table->AddRowData(std::vector<Cell>{"3", "", "5", "extra"});
    // With true the table writes only if it has changed, and the result tells whether it wrote.
    ASSERT_TRUE(table->SaveData(true));
    std::string text = File::ReadAllText(table->dbFile());
    // The file is kept in ASCII: the UTF-8 bytes E4 B8 AD are U+4E2D and are written as an escape.
    EXPECT_THAT(text, HasSubstr(R"("text": "\u4e2d\u6587 \"quoted\"")"));
    EXPECT_THAT(text, HasSubstr(R"("text": null)"));
    EXPECT_THAT(text, testing::Not(HasSubstr("extra")));
    EXPECT_FALSE(table->SaveData(true)); // Nothing changed.

    ASSERT_TRUE(table->LoadData());
    ASSERT_EQ(table->RowCount(), 3);
    EXPECT_THAT(table->GetRowData(0)->_rowData,
                ElementsAre("1", "\xE4\xB8\xAD\xE6\x96\x87 \"quoted\"", std::nullopt));
    EXPECT_THAT(table->GetRowData(1)->_rowData, ElementsAre("2", std::nullopt, std::nullopt));
    EXPECT_THAT(table->GetRowData(2)->_rowData, ElementsAre("3", "", "5"));
    EXPECT_NE(dynamic_cast<NoteRow*>(table->GetRowData(2)), nullptr);
    // Loading leaves the table dirty, so a save of changes only writes again.
    EXPECT_TRUE(table->SaveData(true));

    table->ClearData();
    EXPECT_FALSE(table->SaveData(false)); // An empty table is never written.
    // The save after loading rewrote the file, so equality with the first text also shows that a
    // load and save round trip changes no byte.
    EXPECT_EQ(File::ReadAllText(table->dbFile()), text);
}

TEST_F(SimpleDatabaseTest, ADamagedFileRaisesAndStaysAsItWas) {
    std::filesystem::create_directories(folder);
    struct Case {
        const char* text;
        // Text the error must contain, or null where the load has to succeed.
        const char* error;
    };
    // The first text breaks off inside its object, the second is valid JSON but no array, and the
    // third is an array with values of the wrong kinds. Its bare 5 still counts as a row, hence
    // two rows.
    const Case cases[] = {{"[{\"id\": \"1\"", "notes.dat"},
                          {"{\"id\": \"1\"}", "array of rows"},
                          {"[{\"id\": 1, \"text\": [\"x\"]}, 5]", nullptr}};
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // LoadData reads it.
        std::ofstream(table->dbFile(), std::ios::binary) << c.text;
        if (c.error == nullptr) {
            // Wrong kinds of values are absent cells, not errors.
            ASSERT_TRUE(table->LoadData());
            EXPECT_EQ(table->RowCount(), 2);
            EXPECT_THAT(table->GetRowData(0)->_rowData,
                        ElementsAre(std::nullopt, std::nullopt, std::nullopt));
        } else {
            try {
                table->LoadData();
                ADD_FAILURE() << c.text;
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), HasSubstr(c.error));
            }
            EXPECT_EQ(table->RowCount(), 0);
            // Even a forced save refuses an empty table, which keeps a failed load from being
            // followed by the loss of the damaged file's contents.
            EXPECT_FALSE(table->SaveData(false));
        }
        EXPECT_EQ(File::ReadAllText(table->dbFile()), c.text);
    }
    table->SetDbFile(folder + "/none.dat");
    EXPECT_FALSE(table->LoadData());
}

TEST_F(SimpleDatabaseTest, ScriptsQuerySortAndVisitTables) {
    LuaState lua;
    lua.Create();
    // The script uses its own database. Sorting cy, ab, bo by name and numbering from 0 gives
    // "0ab,1bo,2cy". Clearing the table in the first callback does not shorten that visit: all
    // three rows are still handed out, and the count is 0 afterwards.
    lua.Run(R"(
        local db = SimpleDatabase()
        local columns = {
            SimpleDataTableColumn("id", DataType.String, true, "", true),
            SimpleDataTableColumn("name", DataType.String, false, "", true),
        }
        local t = db:CreateDataTable(SimpleDataTableRow, "People", columns)
        assert(t.TableName == "People" and t.ColumnCount == 2)
        for i, name in ipairs({"cy", "ab", "bo"}) do
            t:AddRowData({tostring(i), name})
        end
        local row = t:GetRowData(function(r) return r:GetString("name") == "ab" end)
        assert(row:GetString("id") == "2")
        assert(t:GetRowData({"3"}):GetString("name") == "bo")
        assert(t:GetRowDataAll(function(r) return r:GetString("id") ~= "1" end).Count == 2)
        assert(t:GetRowDataAll(nil) == nil)
        t:SortRowData(function(a, b)
            local x, y = a:GetString("name"), b:GetString("name")
            return x < y and -1 or (x > y and 1 or 0)
        end)
        local seen = {}
        t:ForeachRowWithIndex(function(r, i) seen[#seen + 1] = i .. r:GetString("name") end)
        assert(table.concat(seen, ",") == "0ab,1bo,2cy", table.concat(seen, ","))
        -- A callback that empties the table mid-visit ends the visit without harm.
        local visits = 0
        t:ForeachRow(function(r) visits = visits + 1; t:ClearData() end)
        assert(visits == 3 and t.RowCount == 0)
        local r = t:AddRowData({"9"})
        assert(r:GetString("name") == nil)
        assert(r:SetString("name", "") and r:GetString("name") == "")
        local names = {}
        db:ForeachDataTable(function(table) names[#names + 1] = table.TableName end)
        assert(names[1] == "People")
    )",
            "test");
    lua.Close();
}

TEST_F(SimpleDatabaseTest, ASortByNoOrderStillKeepsEveryRow) {
    for (int i = 0; i < 40; ++i) {
        table->AddRowData(std::vector<Cell>{std::to_string(i)});
    }
    int calls = 0;
    // The answers cycle through 0, 1 and -1 whatever the rows are. Such an order is undefined
    // behaviour for std::sort, so the table's sort must not depend on a consistent comparison.
    table->SortRowData(RowComparison([&](SimpleDataTableRow*, SimpleDataTableRow*) {
        return (++calls % 3) - 1; // Contradicts itself.
    }));
    // A set drops repeats, so a row copied over another would leave fewer than 40 ids.
    std::set<std::string> ids;
    table->ForeachRow(Callback<void(SimpleDataTableRow*)>(
        [&](SimpleDataTableRow* row) { ids.insert(*row->GetString("id")); }));
    EXPECT_EQ(ids.size(), 40u);
}

TEST_F(SimpleDatabaseTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.IsA(TypeOf<SimpleDataTableRow>()) || type.IsA(TypeOf<SimpleDataTable>()) ||
               type.IsA(TypeOf<SimpleDatabase>()) || type.IsA(TypeOf<SimpleDataTableColumn>());
    });
    // Guards the next check: had the filter matched no type, the list of failures would be empty
    // without anything having been called.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor::QKSimpleDatabase
