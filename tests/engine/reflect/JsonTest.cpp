/*
 * Checks the JSON reader and writer against sample types that describe their fields to the
 * registry. One record holds nearly every kind of stored value, and tests compare its exact text,
 * read it back, overwrite parts of it and feed it malformed input. Error messages are compared
 * word for word, including the file name and the path to the bad value.
 */
#include "engine/reflect/Json.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/reflect/Registry.h"

namespace Vantor {
namespace JsonSample {

// The values have gaps, so a number read from a file must be matched by value and not by position:
// 2 is Rain, the second member. The 8-bit base is why 300 does not fit.
enum class Weather : int8_t { Sunny = 0, Rain = 2, Storm = 7 };

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
    static void Describe(TypeBuilder<Point>& type) {
        type.Field("x", &Point::x, Stored).Field("y", &Point::y, Stored);
    }
};

/// A record with every kind of stored value, declared in an order that is not alphabetical.
struct Record {
    std::string title = "untitled";
    int8_t small = 0;
    uint64_t huge = 0;
    int64_t negative = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    Weather weather = Weather::Sunny;
    Point origin;
    std::vector<Point> path;
    // The key type decides the form in JSON. String keys give an object, while other keys, as in
    // names, give an array of [key, value] pairs, because JSON object keys are strings.
    OrderedMap<std::string, int> scores;
    OrderedMap<int, std::string> names;
    std::optional<int> maybe;
    Bytes blob;
    std::tuple<int, std::string> pair;
    // Described for scripts but not as stored, so it never appears in the text and keeps its
    // default when read.
    int notStored = 5;

    bool operator==(const Record&) const = default;

    // The order of these calls is the order of the written text, so moving a line changes the
    // expected string below.
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("title", &Record::title, Stored)
            .Field("small", &Record::small, Stored)
            .Field("huge", &Record::huge, Stored)
            .Field("negative", &Record::negative, Stored)
            .Field("ratio", &Record::ratio, Stored)
            .Field("precise", &Record::precise, Stored)
            .Field("flag", &Record::flag, Stored)
            .Field("weather", &Record::weather, Stored)
            .Field("origin", &Record::origin, Stored)
            .Field("path", &Record::path, Stored)
            .Field("scores", &Record::scores, Stored)
            .Field("names", &Record::names, Stored)
            .Field("maybe", &Record::maybe, Stored)
            .Field("blob", &Record::blob, Stored)
            .Field("pair", &Record::pair, Stored)
            .Field("notStored", &Record::notStored, Script);
    }
};

/// A value kept behind a getter and a setter that refuses some values.
class Gauge {
public:
    static void Describe(TypeBuilder<Gauge>& type) {
        type.Property("level", &Gauge::level, &Gauge::SetLevel, Stored)
            .Field("marks", &Gauge::marks, Stored);
    }
    int level() const { return m_Level; }
    // Throws before assigning, so a refused level leaves the old one in place. The reader turns
    // the exception into a parse error with the path in front.
    void SetLevel(int level) {
        if (level > 10) {
            throw ArgumentError("a level is at most 10");
        }
        m_Level = level;
    }
    std::vector<Point> marks;

private:
    int m_Level = 1;
};

// An enum cannot have member functions, so its description is a free function in the enum's own
// namespace.
void Describe(TypeBuilder<Weather>& type) {
    type.Value("Sunny", Weather::Sunny).Value("Rain", Weather::Rain).Value("Storm", Weather::Storm);
}

} // namespace JsonSample

namespace {

using namespace JsonSample;

class JsonTest : public testing::Test {
protected:
    void SetUp() override {
        auto& registry = Registry::Instance();
        registry.Register<Weather>();
        registry.Register<Point>();
        registry.Register<Record>();
        registry.Register<Gauge>();
        registry.Finish();
    }
};

// Picks values that are easy to lose: the ends of the integer ranges, a float that is not exact in
// binary, and text with quotes, a newline and a non-ASCII letter.
Record FullRecord() {
    Record record;
    record.title = "caf\xC3\xA9 \"quoted\"\n";
    record.small = -128;
    record.huge = UINT64_MAX;
    record.negative = INT64_MIN;
    record.ratio = 0.1f;
    record.precise = 1.0 / 3.0;
    record.flag = true;
    record.weather = Weather::Storm;
    record.origin = {1.5f, -2};
    record.path = {{1, 2}, {3, 4}};
    // "b" goes in before "a" to show that maps keep insertion order and are not sorted.
    record.scores.Set("b", 2);
    record.scores.Set("a", 1);
    record.names.Set(7, "seven");
    // Zero is a value that is present and must not be written as null.
    record.maybe = 0;
    record.blob.data = {0, 255, 16, 'x'};
    record.pair = {3, "three"};
    return record;
}

TEST_F(JsonTest, RoundTripsEveryKindInDeclarationOrder) {
    Record record = FullRecord();
    std::string text = Json::ToJson(record);
    // Floats keep a decimal point even when whole, as in -2.0, and 0.1f is written as 0.1 instead
    // of the longer digits of its double value.
    EXPECT_EQ(text, R"({"title":"café \"quoted\"\n","small":-128,"huge":18446744073709551615,)"
                    R"("negative":-9223372036854775808,"ratio":0.1,"precise":0.3333333333333333,)"
                    R"("flag":true,"weather":"Storm","origin":{"x":1.5,"y":-2.0},)"
                    R"("path":[{"x":1.0,"y":2.0},{"x":3.0,"y":4.0}],"scores":{"b":2,"a":1},)"
                    R"("names":[[7,"seven"]],"maybe":0,"blob":"AP8QeA==","pair":[3,"three"]})");
    EXPECT_EQ(Json::FromJson<Record>(text), record);
    // The second argument selects another layout of the text, which must read back to the same
    // record.
    EXPECT_EQ(Json::FromJson<Record>(Json::ToJson(record, true)), record);

    Record empty;
    EXPECT_EQ(Json::FromJson<Record>(Json::ToJson(empty)), empty);
}

TEST_F(JsonTest, MissingFieldsKeepTheirValuesAndUnknownOnesAreIgnored) {
    Record record = Json::FromJson<Record>(R"({"small": 3, "unknown": {"deep": [1]}})");
    EXPECT_EQ(record.small, 3);
    EXPECT_EQ(record.title, "untitled");

    Record existing = FullRecord();
    // Overwriting goes into nested objects: origin has only y in the text, so x stays 1.5. An
    // explicit null clears the optional, whereas the absent path keeps its two points.
    Json::FromJsonOverwrite(R"({"title": "new", "origin": {"y": 9}, "maybe": null})", existing);
    EXPECT_EQ(existing.title, "new");
    EXPECT_EQ(existing.origin, (Point{1.5f, 9}));
    EXPECT_FALSE(existing.maybe.has_value());
    EXPECT_EQ(existing.path.size(), 2u);
}

TEST_F(JsonTest, ReadsTheShortFormsToo) {
    Record record = Json::FromJson<Record>(
        R"({"origin": [4, 5], "path": [[1], [2, 3]], "weather": 2, "small": 7.0,
            "scores": [["k", 1]], "ratio": "-Infinity", "precise": NaN})");
    // Arrays fill the fields of a point in order and may be shorter: [1] gives (1, 0). A whole
    // number written as 7.0 is accepted for an integer, and a map with string keys may also come
    // as pairs.
    EXPECT_EQ(record.origin, (Point{4, 5}));
    EXPECT_EQ(record.path, (std::vector<Point>{{1, 0}, {2, 3}}));
    EXPECT_EQ(record.weather, Weather::Rain);
    EXPECT_EQ(record.small, 7);
    EXPECT_EQ(*record.scores.Find("k"), 1);
    EXPECT_EQ(record.ratio, -INFINITY);
    EXPECT_TRUE(std::isnan(record.precise));

    // Non-finite floats are written as strings that read back.
    std::string text = Json::ToJson(record);
    EXPECT_NE(text.find(R"("ratio":"-Infinity","precise":"NaN")"), std::string::npos) << text;
    EXPECT_EQ(Json::FromJson<Record>(text).ratio, -INFINITY);
}

TEST_F(JsonTest, PropertiesGoThroughTheirSetters) {
    Gauge gauge = Json::FromJson<Gauge>(R"({"level": 4, "marks": [[1, 1]]})");
    EXPECT_EQ(gauge.level(), 4);
    EXPECT_EQ(Json::ToJson(gauge), R"({"level":4,"marks":[{"x":1.0,"y":1.0}]})");
}

TEST_F(JsonTest, BadFilesNameTheFileAndThePath) {
    // Each text has one bad spot, and its message must lead there. Positions in paths and in
    // base64 text count from 0, lines and columns from 1. In the last row, the trailing comma is
    // reported and not the number given for title, because the syntax is checked before any field
    // is read.
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {R"({"small": "x"})", "r.json: $.small: expected an integer, got a string"},
        {R"({"small": 128})", "r.json: $.small: expected an integer from -128 to 127, got 128"},
        {R"({"small": 1.5})", "r.json: $.small: expected an integer, got 1.5"},
        {R"({"huge": -1})",
         "r.json: $.huge: expected an integer from 0 to 18446744073709551615, got -1"},
        {R"({"ratio": 1e39})", "r.json: $.ratio: 1e+39 is out of range for a 32-bit float"},
        {R"({"flag": 1})", "r.json: $.flag: expected a boolean, got an integer"},
        {R"({"weather": "Snow"})", "r.json: $.weather: \"Snow\" is not a member of Weather"},
        {R"({"weather": 300})", "r.json: $.weather: 300 does not fit Weather"},
        {R"({"path": [{"x": 1}, {"y": true}]})",
         "r.json: $.path[1].y: expected a number, got a boolean"},
        {R"({"origin": [1, 2, 3]})",
         "r.json: $.origin: expected at most 2 numbers for Point, got 3"},
        {R"({"names": {"7": "seven"}})",
         "r.json: $.names: expected an array of [key, value] pairs for Map<integer, string>, got "
         "an object"},
        {R"({"names": [[7]]})", "r.json: $.names[0]: expected a [key, value] pair, got an array"},
        {R"({"scores": {"odd key": "x"}})",
         "r.json: $.scores[\"odd key\"]: expected an integer, got a string"},
        {R"({"blob": "AP8Q*A=="})",
         "r.json: $.blob: invalid base64 text: unexpected character at 4"},
        {R"({"pair": [1]})", "r.json: $.pair: expected an array of 2 items, got 1"},
        {R"([1])", "r.json: $: expected an object, got an array (Record has fields that are not "
                   "numbers)"},
        {R"({"title": 1,})", "r.json: line 1, column 13: expected a key in double quotes"},
    };
    for (const Case& row : cases) {
        try {
            Json::FromJson<Record>(row.text, "r.json");
            // Reached only when nothing was thrown; without it, a text wrongly accepted would
            // pass.
            ADD_FAILURE() << "read: " << row.text;
        } catch (const ParseError& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
    try {
        Json::FromJson<Gauge>(R"({"level": 11})", "g.json");
        ADD_FAILURE();
    } catch (const ParseError& error) {
        EXPECT_EQ(error.Message(), "g.json: $.level: a level is at most 10");
    }
}

TEST_F(JsonTest, WritingAnObjectReferenceOutsideAnObjectDocumentFails) {
    struct Holder {
        Ref<Object> object;
        static void Describe(TypeBuilder<Holder>& type) {
            type.Field("object", &Holder::object, Stored);
        }
    };
    // Comes after SetUp has already called Finish, so the registry has to accept late additions.
    Registry::Instance().Register<Holder>();
    Holder holder;
    // A null reference needs no target and is written as null; only a reference to an actual
    // object fails here.
    EXPECT_EQ(Json::ToJson(holder), R"({"object":null})");
    holder.object = MakeRef<Object>();
    EXPECT_THROW(Json::ToJson(holder), InvalidOperationError);
    // Reading is just as strict: outside an object document there is nothing for the id to refer
    // to.
    EXPECT_THROW(Json::FromJson<Holder>(R"({"object": {"$ref": 1}})"), ParseError);
}

} // namespace
} // namespace Vantor
