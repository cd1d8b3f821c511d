/*
 * Checks the pb module against libprotobuf and against hand-written bytes. PbTest loads the sample
 * descriptor set into the Lua state before each test, and its helpers encode a Lua table or decode
 * and re-encode bytes there. The table of cases pairs a Lua table with a function that builds the
 * same message in C++, and both must give identical bytes. The other tests cover defaults, the
 * freedoms of the wire format, error messages, loading of descriptors, and finalizers that change
 * the loaded types during a call.
 */
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <sstream>

#include "ModuleTest.h"
#include "pb_legacy.pb.h"
#include "pb_sample.pb.h"

namespace Vantor {
namespace {

using google::protobuf::Message;
using testing::HasSubstr;

// A file that cannot be opened gives an empty string and no error, so callers must check for that.
// Binary mode keeps the bytes unchanged on platforms that translate line ends.
std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// libprotobuf's encoding, with map entries in key order as ours are.
std::string Reference(const Message& message) {
    std::string out;
    {
        // The scope matters: the coded stream works in a buffer taken from the string and gives
        // back the unused part when it is destroyed. Read before that, the string could have stray
        // bytes at its end.
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Without this the order of map entries is unspecified, and comparing bytes would fail at
        // random.
        coded.SetSerializationDeterministic(true);
        EXPECT_TRUE(message.SerializeToCodedStream(&coded));
    }
    return out;
}

class PbTest : public ModuleTest {
protected:
    void SetUp() override {
        // The base class creates the Lua state, so it must run before anything is set in it.
        ModuleTest::SetUp();
        std::string set = ReadFile(VANTOR_PB_SAMPLE_SET);
        // An assertion that fails in SetUp makes GoogleTest skip the test's body, so a missing
        // descriptor file gives one clear failure.
        ASSERT_FALSE(set.empty());
        state.SetGlobal("schema", set);
        // These are globals so that the later chunks of a test can use them. A test reads
        // types_loaded to check the count, and another loads schema again.
        Lua("pb = require('pb'); types_loaded = pb.load(schema)");
    }

    // The table is Lua source, pasted into the chunk and evaluated there. If the chunk fails, Lua
    // has already recorded the failure and an empty string is returned, which is also the correct
    // encoding of an empty message.
    std::string Encode(const std::string& type, const std::string& table) {
        auto results = Lua(Format("return pb.encode('{}', {})", type, table));
        return results.empty() ? std::string() : ScriptCast<std::string>(results[0]);
    }

    /// Our decoding of `bytes`, encoded again.
    std::string RoundTrip(const std::string& type, const std::string& bytes) {
        // The bytes travel through a global because raw data, with its quotes, zeros and line
        // breaks, cannot be pasted into Lua source.
        state.SetGlobal("bytes", bytes);
        auto results = Lua(Format("return pb.encode('{0}', pb.decode('{0}', bytes))", type));
        return results.empty() ? std::string() : ScriptCast<std::string>(results[0]);
    }
};

// One message described twice, as Lua source and as C++ code. The reference is a function, so the
// message is built when the test runs and not while the static table is initialized.
struct Case {
    const char* name;
    const char* type;
    const char* table;
    std::function<std::unique_ptr<Message>()> reference;
};

// T has to be named by the caller, since it cannot be deduced from a lambda. The inner lambda
// copies fill, which would otherwise be gone by the time the test calls it.
template <class T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

// Lua tables have no order of fields, so equal bytes also show that the encoder puts the fields in
// libprotobuf's order. Where the C++ side is an empty lambda, the expected encoding is no bytes at
// all: zeros in fields without presence and empty lists are not written.
const Case kCases[] = {
    {"every scalar", "vantor.test.Scalars", R"lua({
        f_double = -0.0, f_float = 1.5, f_int64 = math.mininteger, f_uint64 = -1, f_int32 = -5,
        f_fixed64 = math.maxinteger, f_fixed32 = 4294967295, f_bool = true,
        f_string = "h\195\169llo\0x", f_bytes = "\0\1\255", f_uint32 = 4294967295,
        f_enum = "ANGRY", f_sfixed32 = -2147483648, f_sfixed64 = -1, f_sint32 = -1234567,
        f_sint64 = math.maxinteger })lua",
     Make<vantor::test::Scalars>([](auto& m) {
         // Minus zero equals zero in a comparison but has its sign bit set, so a test for the
         // default with == alone would drop it.
         m.set_f_double(-0.0);
         m.set_f_float(1.5f);
         m.set_f_int64(INT64_MIN);
         // Lua's integers are signed 64-bit, so the table writes the largest uint64 as -1: the
         // bits are the same.
         m.set_f_uint64(UINT64_MAX);
         m.set_f_int32(-5);
         m.set_f_fixed64(INT64_MAX);
         m.set_f_fixed32(UINT32_MAX);
         m.set_f_bool(true);
         // The length is needed because of the zero byte inside: built from the pointer alone, the
         // string would end after 6 of its 8 bytes.
         m.set_f_string(std::string("h\xc3\xa9llo\0x", 8));
         m.set_f_bytes(std::string("\0\1\xff", 3));
         m.set_f_uint32(UINT32_MAX);
         m.set_f_enum(vantor::test::ANGRY);
         m.set_f_sfixed32(INT32_MIN);
         m.set_f_sfixed64(-1);
         m.set_f_sint32(-1234567);
         m.set_f_sint64(INT64_MAX);
     })},
    {"zeros of fields without presence", "vantor.test.Scalars", R"lua({
        f_double = 0.0, f_float = 0, f_int64 = 0, f_int32 = 0.0, f_bool = false, f_string = "",
        f_enum = "CALM", f_sint32 = 0 })lua",
     Make<vantor::test::Scalars>([](auto&) {})},
    {"integral floats and enums by number", "vantor.test.Scalars",
     "{ f_int32 = 3.0, f_enum = 1, f_float = 16777217 }", Make<vantor::test::Scalars>([](auto& m) {
         m.set_f_int32(3);
         m.set_f_enum(vantor::test::HAPPY);
         // 16777217 is 2^24 + 1, which a float cannot hold. Both sides must round it to 16777216.
         m.set_f_float(16777217.0f);
     })},
    {"lists", "vantor.test.Lists", R"lua({
        packed_int32 = {1, -2, 300}, packed_sint64 = {-1, math.mininteger},
        packed_double = {0.5, -1e300}, moods = {"HAPPY", -3, 0}, flags = {true, false},
        loose_int32 = {7, -7}, names = {"a", ""}, blobs = {"\0"},
        items = {{f_int32 = 1}, {}, {f_string = "x"}}, packed_fixed32 = {1, 4294967295} })lua",
     Make<vantor::test::Lists>([](auto& m) {
         // A negative int32 is sign-extended to 64 bits on the wire, so -2 takes ten bytes and not
         // five.
         for (int v : {1, -2, 300}) {
             m.add_packed_int32(v);
         }
         m.add_packed_sint64(-1);
         m.add_packed_sint64(INT64_MIN);
         m.add_packed_double(0.5);
         m.add_packed_double(-1e300);
         m.add_moods(vantor::test::HAPPY);
         m.add_moods(vantor::test::ANGRY);
         m.add_moods(vantor::test::CALM);
         m.add_flags(true);
         m.add_flags(false);
         m.add_loose_int32(7);
         m.add_loose_int32(-7);
         m.add_names("a");
         m.add_names("");
         m.add_blobs(std::string("\0", 1));
         m.add_items()->set_f_int32(1);
         // An empty message is still an element of the list and is written as a tag with length 0.
         // If it were skipped as a default, the list would come back with two items.
         m.add_items();
         m.add_items()->set_f_string("x");
         m.add_packed_fixed32(1);
         m.add_packed_fixed32(UINT32_MAX);
     })},
    {"empty lists", "vantor.test.Lists", "{ packed_int32 = {}, names = {}, items = {} }",
     Make<vantor::test::Lists>([](auto&) {})},
    {"maps, oneof, presence and recursion", "vantor.test.Actor", R"lua({
        name = "Ada", pose = {x = 1, y = -2.5},
        scores = {b = 2, a = 1, [""] = -1},
        poses = {[-4] = {x = 3}, [9] = {}, [0] = {y = 1}},
        labels = {[true] = "yes", [false] = ""},
        moods = {[-1] = "ANGRY", [5] = 1},
        line = "To be", age = 0, last = -1,
        understudy = {name = "Bo", mark = {x = 0.25}, understudy = {cue = 0}} })lua",
     Make<vantor::test::Actor>([](auto& m) {
         // Map entries must come out sorted by the key's own type: the signed keys as -4, 0, 9,
         // but the key written as -1 in Lua is the largest unsigned number here and comes after 5.
         // The false label and the empty pose show that default keys and values in a map still
         // make an entry.
         m.set_name("Ada");
         m.mutable_pose()->set_x(1);
         m.mutable_pose()->set_y(-2.5f);
         (*m.mutable_scores())["b"] = 2;
         (*m.mutable_scores())["a"] = 1;
         (*m.mutable_scores())[""] = -1;
         (*m.mutable_poses())[-4].set_x(3);
         (*m.mutable_poses())[9];
         (*m.mutable_poses())[0].set_y(1);
         (*m.mutable_labels())[true] = "yes";
         (*m.mutable_labels())[false] = "";
         (*m.mutable_moods())[UINT64_MAX] = vantor::test::ANGRY;
         (*m.mutable_moods())[5] = vantor::test::HAPPY;
         m.set_line("To be");
         // This field tracks presence, so a zero that was set is written, unlike the zeros of
         // Scalars. The same holds for cue below, a member of a oneof.
         m.set_age(0);
         m.set_last(-1);
         auto* understudy = m.mutable_understudy();
         understudy->set_name("Bo");
         understudy->mutable_mark()->set_x(0.25f);
         understudy->mutable_understudy()->set_cue(0);
     })},
    {"proto2: presence, closed enums, unpacked lists and a group", "vantor.legacy.Settings",
     R"lua({
        key = "k", count = 0, level = "LOW", title = "untitled", values = {1, -2, 3},
        packed_values = {4, 5}, levels = {"HIGH", 1}, mood = "HAPPY", extra = {a = 5},
        huge = -1, ratio = 2.5, enabled = false })lua",
     Make<vantor::legacy::Settings>([](auto& m) {
         m.set_key("k");
         // Here too a value that was set is written whatever it is: the default of count is 7, so
         // a lost 0 would be read back as 7. The title is set to its own default and must be
         // written as well.
         m.set_count(0);
         m.set_level(vantor::legacy::LOW);
         m.set_title("untitled");
         for (int v : {1, -2, 3}) {
             m.add_values(v);
         }
         m.add_packed_values(4);
         m.add_packed_values(5);
         m.add_levels(vantor::legacy::HIGH);
         m.add_levels(vantor::legacy::LOW);
         m.set_mood(vantor::test::HAPPY);
         m.mutable_extra()->set_a(5);
         m.set_huge(UINT64_MAX);
         m.set_ratio(2.5);
         m.set_enabled(false);
     })},
};

TEST_F(PbTest, EncodesAsLibprotobufDoesAndReadsItsBytes) {
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        // Three comparisons follow: our bytes against libprotobuf's, our bytes parsed by
        // libprotobuf, and libprotobuf's bytes passed through our decoder and encoder.
        std::unique_ptr<Message> reference = row.reference();
        std::string expected = Reference(*reference);
        std::string ours = Encode(row.type, row.table);
        EXPECT_EQ(ours, expected);

        // New makes an empty message of the same concrete type, which the test knows only as a
        // Message, and the caller owns it.
        std::unique_ptr<Message> parsed(reference->New());
        ASSERT_TRUE(parsed->ParseFromString(ours));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*parsed, *reference));

        // This starts from libprotobuf's bytes and not from ours, so a fault shared by our encoder
        // and decoder cannot cancel itself out.
        EXPECT_EQ(RoundTrip(row.type, expected), expected);
    }
}

// Defaults are looked up when a missing key is read and are not stored: rawget and next find
// nothing in the decoded table. That keeps a field that was absent apart from one that was sent as
// zero. The bytes "\10\1k" are field 1 with the one-byte string "k", given because Settings
// requires its key.
TEST_F(PbTest, DecodedTablesReadDefaultsForAbsentFields) {
    Lua(R"lua(
        local s = pb.decode("vantor.test.Scalars", "")
        expect_eq(s.f_int32, 0)
        expect_eq(s.f_double, 0.0)
        expect_eq(s.f_string, "")
        expect_eq(s.f_bool, false)
        expect_eq(s.f_enum, "CALM")
        expect_eq(rawget(s, "f_int32"), nil)
        expect_eq(next(s), nil)

        local settings = pb.decode("vantor.legacy.Settings", "\10\1k")
        expect_eq(settings.key, "k")
        expect_eq(settings.count, 7)
        expect_eq(settings.level, "HIGH")
        expect_eq(settings.title, "untitled")
        expect_eq(settings.magic, "\1\255")
        expect_eq(settings.ratio, -math.huge)
        expect_eq(settings.enabled, true)
        expect_eq(settings.huge, -1)
        expect_eq(settings.mood, "CALM")
        expect_eq(settings.extra, nil)
        expect_eq(#settings.values, 0)

        -- Lists and maps are always tables; messages, oneof members and optional fields are nil.
        local actor = pb.decode("vantor.test.Actor", "")
        expect_eq(type(actor.scores), "table")
        expect_eq(next(actor.scores), nil)
        expect_eq(actor.pose, nil)
        expect_eq(actor.line, nil)
        expect_eq(actor.cue, nil)
        expect_eq(actor.age, nil)
        expect_eq(actor.name, "")
        expect_eq(getmetatable(actor).__name, "vantor.test.Actor")
    )lua");
}

// Rows of bytes (as hex) and what decoding them gives.
TEST_F(PbTest, DecodesWhatTheFormatAllows) {
    // A tag is the field number times 8 plus the wire type. 28 is 40 = 5 * 8 + 0, field 5 as a
    // varint, and 1a is 26 = 3 * 8 + 2, field 3 with a length. f806 is 888 = 111 * 8, a field
    // unknown to Scalars, while 9b06 and 9c06 open and close group 99. 2d is field 5 again but as
    // a fixed32, which does not suit an int32, so its four bytes are skipped and the 2801 after it
    // sets the value to 1.
    Lua(R"lua(
        local function decode(type, bytes) return pb.decode(type, unhex(bytes)) end
        -- An int32 written as a 64-bit varint, uint64 past 2^63, an open enum's unknown number.
        local s = decode("vantor.test.Scalars", "28 fbffffffffffffffff01  20 ffffffffffffffffff01  70 07")
        expect_eq(s.f_int32, -5)
        expect_eq(s.f_uint64, -1)
        expect_eq(s.f_enum, 7)
        -- A closed enum's unknown number is dropped, singular or in a list.
        local settings = decode("vantor.legacy.Settings", "0a016b 1805 5001 5009 5002")
        expect_eq(settings.level, "HIGH")
        expect_eq(#settings.levels, 2)
        expect_eq(settings.levels[2], "HIGH")
        -- Packed and unpacked forms are both read, whatever the field's own form.
        local lists = decode("vantor.test.Lists", "0801 0802 0a020304 3202 0506 3007")
        expect_eq(table.concat(lists.packed_int32, ","), "1,2,3,4")
        expect_eq(table.concat(lists.loose_int32, ","), "5,6,7")
        -- Unknown fields, a group among them, are skipped; a wrong wire type is unknown too.
        s = decode("vantor.test.Scalars", "f80601 9b06 0801 9c06 2d01020304 2801")
        expect_eq(s.f_int32, 1)
        -- The last member of a oneof wins, and a message seen twice is merged.
        local actor = decode("vantor.test.Actor", "3a0161 4005 12050d0000803f 1205150000803f")
        expect_eq(actor.line, nil)
        expect_eq(actor.cue, 5)
        expect_eq(actor.pose.x, 1.0)
        expect_eq(actor.pose.y, 1.0)
        -- A repeated key keeps its last value; an entry without its key uses the default key.
        actor = decode("vantor.test.Actor", "1a050a01611001 1a050a01611002 1a021003")
        expect_eq(actor.scores.a, 2)
        expect_eq(actor.scores[""], 3)
        -- A map value message that is absent is an empty message.
        actor = decode("vantor.test.Actor", "22020801")
        expect_eq(actor.poses[1].x, 0.0)
        -- Groups decode into tables too.
        settings = decode("vantor.legacy.Settings", "0a016b 6368 05 64")
        expect_eq(settings.extra.a, 5)
    )lua");
}

TEST_F(PbTest, BadTablesAreErrorsThatNameTheField) {
    // The messages give the path to the fault, with list positions from 1: items[2].f_bool is in
    // the second item. 2^31 is a float in Lua but a whole number, so it fails for its range and
    // not for its type. The row with level = 3 also gives a key, as the missing required field
    // could otherwise be the error reported. A table that contains itself is stopped by the limit
    // on nesting.
    const struct {
        const char* code;
        const char* error;
    } kRows[] = {
        {"pb.encode('vantor.test.Scalars', {f_int32 = 'x'})",
         "field 'f_int32': integer expected, got string"},
        {"pb.encode('vantor.test.Scalars', {f_int32 = 1.5})",
         "field 'f_int32': integer expected, got 1.5"},
        {"pb.encode('vantor.test.Scalars', {f_int32 = 2^31})", "does not fit int32"},
        {"pb.encode('vantor.test.Scalars', {f_uint32 = -1})", "-1 does not fit uint32"},
        {"pb.encode('vantor.test.Scalars', {f_bool = 1})", "boolean expected, got number"},
        {"pb.encode('vantor.test.Scalars', {f_string = 5})", "string expected, got number"},
        {"pb.encode('vantor.test.Scalars', {f_enum = 'SAD'})",
         "enum 'vantor.test.Mood' has no value 'SAD'"},
        {"pb.encode('vantor.test.Scalars', {f_nope = 1})",
         "message 'vantor.test.Scalars' has no field 'f_nope'"},
        {"pb.encode('vantor.test.Scalars', {1})", "has a key of type number"},
        {"pb.encode('vantor.test.Lists', {items = {{}, {f_bool = 'no'}}})",
         "field 'items[2].f_bool': boolean expected"},
        {"pb.encode('vantor.test.Lists', {names = {'a', nil, 'c'}})", "field 'names"},
        {"pb.encode('vantor.test.Lists', {names = 'a'})", "table (a list) expected, got string"},
        {"pb.encode('vantor.test.Actor', {scores = {a = 'x'}})",
         "field 'scores[\"a\"]': integer expected, got string"},
        {"pb.encode('vantor.test.Actor', {scores = {[1] = 1}})", "string key expected"},
        {"pb.encode('vantor.test.Actor', {line = 'a', cue = 1})",
         "sets both 'line' and 'cue' of oneof 'role'"},
        {"pb.encode('vantor.test.Actor', {pose = 1})",
         "table for message 'vantor.test.Actor.Pose'"},
        {"local a = {}; a.understudy = a; pb.encode('vantor.test.Actor', a)", "nested too deeply"},
        {"pb.encode('vantor.legacy.Settings', {count = 1})", "lacks its required field 'key'"},
        {"pb.encode('vantor.legacy.Settings', {key = '', level = 3})",
         "enum 'vantor.legacy.Level' has no value 3"},
        {"pb.encode('vantor.test.Nope', {})", "no message type 'vantor.test.Nope' is loaded"},
        {"pb.encode('vantor.test.Scalars', 'x')", "table expected, got string"},
    };
    for (const auto& row : kRows) {
        EXPECT_THAT(LuaError(row.code), HasSubstr(row.error)) << row.code;
    }
}

TEST_F(PbTest, MalformedBytesAreErrorsThatSayWhere) {
    // Positions count from 1 over the whole input, inside nested messages too: in 1203 0d0000 the
    // cut fixed32 starts at byte 4, although it is byte 2 of the inner message. In 4a05616263 the
    // length says 5 and 3 bytes follow. 0f is field 1 with wire type 7, which does not exist, and
    // 0b opens a group that nothing closes.
    const struct {
        const char* type;
        const char* hex;
        const char* error;
    } kRows[] = {
        {"vantor.test.Scalars", "28ff", "pb.decode: truncated varint at byte 2"},
        {"vantor.test.Scalars", "28ffffffffffffffffffff01", "varint longer than 10 bytes"},
        {"vantor.test.Scalars", "4a05616263", "length past the end of the data at byte 2"},
        {"vantor.test.Scalars", "0f", "bad wire type at byte 1"},
        {"vantor.test.Scalars", "00", "bad field number at byte 1"},
        {"vantor.test.Scalars", "0c", "end of a group that was not started"},
        {"vantor.test.Scalars", "0b0801", "truncated group"},
        {"vantor.test.Scalars", "0d0102", "truncated fixed32 at byte 2"},
        {"vantor.test.Actor", "1203 0d0000", "truncated fixed32 at byte 4"},
        {"vantor.legacy.Settings", "1001", "lacks its required field 'key'"},
    };
    for (const auto& row : kRows) {
        // The row's hex is pasted into the chunk and turned into bytes there by unhex, which also
        // drops the spaces.
        EXPECT_THAT(LuaError(Format("pb.decode('{}', unhex('{}'))", row.type, row.hex)),
                    HasSubstr(row.error))
            << row.hex;
    }
    // Nesting that would exhaust the stack is refused.
    EXPECT_THAT(LuaError(R"lua(
        local bytes = ""
        for i = 1, 200 do
            bytes = require("pb.buffer").new():tag(11, "bytes"):bytes(bytes):result()
        end
        pb.decode("vantor.test.Actor", bytes)
    )lua"),
                HasSubstr("messages nested too deeply"));
}

// Descriptor sets made by hand, with the module's own writer.
constexpr const char* kDescriptors = R"lua(
    local buffer = require("pb.buffer")
    local function message(name, fields)
        local b = buffer.new():tag(1, "bytes"):bytes(name)
        for _, f in ipairs(fields) do
            local field = buffer.new():tag(1, "bytes"):bytes(f[1]):tag(3, "varint"):varint(f[2])
                :tag(4, "varint"):varint(f.label or 1):tag(5, "varint"):varint(f[3])
            if f.typeName then
                field:tag(6, "bytes"):bytes(f.typeName)
            end
            b:tag(2, "bytes"):bytes(field:result())
        end
        return b:result()
    end
    function descriptor_set(fileName, package, messages)
        local file = buffer.new():tag(1, "bytes"):bytes(fileName):tag(2, "bytes"):bytes(package)
            :tag(12, "bytes"):bytes("proto3")
        for _, m in ipairs(messages) do
            file:tag(4, "bytes"):bytes(message(m[1], m[2]))
        end
        return buffer.new():tag(1, "bytes"):bytes(file:result()):result()
    end
)lua";

TEST_F(PbTest, LoadsDescriptorSetsAllOrNothing) {
    // Defines the global descriptor_set, which the next chunk calls, so it has to run first.
    Lua(kDescriptors);
    // A field is given as name, number and descriptor type, where 5 is int32, 9 string, 11 message
    // and 2 float. Owner is named without a leading dot, so it must be resolved from the scope of
    // game.Item. After the reload of a.proto, game.Owner is gone because the new file does not
    // define it. The broken sets include a number of 2^29, one past the largest allowed, and a
    // type of 19, one past the last. The two decodes after them show that the failed loads changed
    // nothing.
    Lua(R"lua(
        -- The map fields' entries are types too.
        expect_eq(types_loaded, 10)
        local types = pb.types()
        expect_eq(types[1], "vantor.legacy.Settings")
        expect_eq(types[2], "vantor.legacy.Settings.Extra")
        expect_eq(#types, 10)

        local set = descriptor_set("a.proto", "game", {
            {"Item", {{"count", 1, 5}, {"owner", 2, 11, typeName = "Owner"}}},
            {"Owner", {{"name", 1, 9}}},
        })
        expect_eq(pb.load(set), 2)
        local bytes = pb.encode("game.Item", {count = 3, owner = {name = "x"}})
        expect_eq(hex(bytes), "080312030a0178")
        expect_eq(pb.decode(".game.Item", bytes).owner.name, "x")

        -- Reloading a file replaces its types.
        pb.load(descriptor_set("a.proto", "game", {{"Item", {{"weight", 1, 2}}}}))
        expect_eq(pb.decode("game.Item", unhex("0d0000c03f")).weight, 1.5)
        expect_eq(pb.fields("game.Owner"), nil)

        -- A failed load keeps what was there.
        local broken = {
            {descriptor_set("b.proto", "game", {{"Bad", {{"x", 1, 11, typeName = ".game.Missing"}}}}),
             "field 'game.Bad.x' refers to an unknown type '.game.Missing'"},
            {descriptor_set("b.proto", "game", {{"Item", {}}}), "type 'game.Item' is defined twice"},
            {descriptor_set("b.proto", "game", {{"Twice", {{"a", 1, 5}, {"b", 1, 5}}}}),
             "uses field number 1 twice"},
            {descriptor_set("b.proto", "game", {{"Big", {{"a", 2^29, 5}}}}), "has a bad number"},
            {descriptor_set("b.proto", "game", {{"Odd", {{"a", 1, 19}}}}), "has a bad type 19"},
            {descriptor_set("b.proto", "game.", {}), "bad package name"},
            {"\10\5abc", "length past the end of the data at byte 2"},
            {"\11", "field 1 of a descriptor has the wrong wire type"},
        }
        for _, row in ipairs(broken) do
            expect_error(row[2], pb.load, row[1])
        end
        expect_eq(pb.decode("game.Item", unhex("0d0000c03f")).weight, 1.5)
        expect_eq(pb.decode("vantor.test.Scalars", "\40\1").f_int32, 1)

        pb.clear()
        expect_eq(#pb.types(), 0)
        expect_error("no message type 'game.Item' is loaded", pb.decode, "game.Item", "")
    )lua");
}

TEST_F(PbTest, DescribesTypesAndConvertsEnums) {
    // A name that is not found gives nil from pb.fields, and so does an unknown name or number
    // within a known enum. An unknown enum type is an error instead. The last field has the number
    // 536870911, which is 2^29 - 1, the largest allowed.
    Lua(R"lua(
        local fields = pb.fields("vantor.test.Actor")
        expect_eq(fields[1].name, "name")
        expect_eq(fields[1].type, "string")
        expect_eq(fields[2].typeName, "vantor.test.Actor.Pose")
        expect_eq(fields[3].label, "map")
        expect_eq(fields[3].key, "string")
        expect_eq(fields[3].value, "int32")
        expect_eq(fields[7].oneof, "role")
        expect_eq(fields[#fields].number, 536870911)
        expect_eq(pb.fields("nope"), nil)

        expect_eq(pb.enum("vantor.test.Mood", "ANGRY"), -3)
        expect_eq(pb.enum("vantor.test.Mood", 1), "HAPPY")
        expect_eq(pb.enum("vantor.test.Mood", 9), nil)
        expect_eq(pb.enum("vantor.test.Mood", "SAD"), nil)
        expect_error("no enum type 'x' is loaded", pb.enum, "x", 1)
    )lua");
}

// A finalizer that reloads or clears the types runs wherever Lua allocates, in the middle of a
// decode too: the types in use stay alive to its end.
TEST_F(PbTest, AFinalizerThatReloadsTypesMidCallIsHarmless) {
    // The 200 scores and 200 poses make a decode allocate enough for the eager collector to run
    // within it. Even rounds clear the types and odd rounds reload them. The finalizer may also
    // run before the decode starts, and then the type is not found, so pcall accepts a failure; a
    // decode that succeeds must be complete to its last pose. Encoding the result again may fail
    // for the same reason. The load at the end of a round brings the types back for the next.
    Lua(R"lua(
        local actor = {name = "Ada", scores = {}, poses = {}, understudy = {name = "Bo"}}
        for i = 1, 200 do
            actor.scores["k" .. i] = i
            actor.poses[i] = {x = i}
        end
        local bytes = pb.encode("vantor.test.Actor", actor)
        collectgarbage("incremental", 10, 1000)
        for round = 1, 30 do
            setmetatable({}, {__gc = function()
                if round % 2 == 0 then pb.clear() else pb.load(schema) end
            end})
            local ok, decoded = pcall(pb.decode, "vantor.test.Actor", bytes)
            if ok then
                expect_eq(decoded.poses[200].x, 200.0)
                pcall(pb.encode, "vantor.test.Actor", decoded)
            end
            pb.load(schema)
        end
        collectgarbage("incremental", 200, 100)
        collectgarbage()
    )lua");
}

} // namespace
} // namespace Vantor
