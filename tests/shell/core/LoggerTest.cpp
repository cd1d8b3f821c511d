/*
 * Checks Logger and the two parts it builds on: the holder that keeps the appenders, and LogValue,
 * which carries messages and arguments. A log call writes its finished text to the engine's log
 * first and then hands its level and the unformatted message to the appenders in order of
 * registration; assertions stop at the engine's log. EngineLogCapture and the global g_Appended
 * record the two ends. Logger's list is shared by the whole process, so its fixture empties it
 * after each test, while the holder's tests use holders of their own.
 */
#include "shell/core/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

#include "LogCapture.h"
#include "engine/core/Error.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/core/AppenderAttachable.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor::LogTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoggerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellCoreTypes();
        Registry::Instance().Register<RecordingAppender>();
        Registry::Instance().Finish();
        // The record is global and still has the calls of earlier tests.
        g_Appended.clear();
    }
    void TearDown() override {
        // A recorder may carry callbacks that refer to locals of the finished test; removing with
        // false keeps Close, and so duringClose, from running here.
        Logger::RemoveAllAppenders(false);
        Engine::Shutdown();
    }

    // Registers a new recorder. The result may be dropped, as several tests do, because the logger
    // keeps a reference of its own.
    Ref<RecordingAppender> Added(std::string name = "recorder") {
        auto appender = MakeRef<RecordingAppender>(std::move(name));
        Logger::AddAppender(appender);
        return appender;
    }

    EngineLogCapture engine;
};

TEST_F(LoggerTest, WithoutAppendersAWarningOnlyReachesTheEngineLog) {
    Logger::LogWarning("[Updater] slow mirror");
    EXPECT_THAT(engine.lines, ElementsAre(EngineLine{LogType::Warning, "[Updater] slow mirror"}));
    EXPECT_THAT(g_Appended, IsEmpty());
}

// One overload of one family: the call, what the engine's log must show, and what the appender
// must receive. engineText is the finished text and appendedText the format as passed, so {0:F2}
// with 1.5 is expected as 1.50 in the one and unchanged in the other.
struct FamilyCase {
    const char* name;
    std::function<void(const Object* context)> call;
    LogType engineType;
    std::string engineText;
    LogLevel level;
    const char* overload;
    std::string appendedText;
    std::vector<std::string> args;
    // Whether the call passes its context on; without it, both ends must show a null context.
    bool withContext;
};

TEST_F(LoggerTest, EachFamilyWritesItsEngineTypeThenHandsItsLevelToTheAppenders) {
    // The debug rows hold even where LogSwitch::Debug is off, because a direct C++ call to
    // LogDebug is not stopped by that switch. Among the formats, {1}{0} with 1 and 2 gives 21, and
    // in {{{0}}} each doubled brace stands for one literal brace, so e becomes {e}. A format
    // without arguments still takes the format overload.
    const FamilyCase cases[] = {
        {"LogDebug",
         [](auto) { Logger::LogDebug("d"); },
         LogType::Log,
         "d",
         LogLevel::Debug,
         "message",
         "d",
         {},
         false},
        {"LogDebug+context",
         [](auto c) { Logger::LogDebug(7, c); },
         LogType::Log,
         "7",
         LogLevel::Debug,
         "message, context",
         "7",
         {},
         true},
        {"LogDebugFormat",
         [](auto) { Logger::LogDebugFormat("{0}!", "x"); },
         LogType::Log,
         "x!",
         LogLevel::Debug,
         "format",
         "{0}!",
         {"x"},
         false},
        {"LogDebugFormat+context",
         [](auto c) { Logger::LogDebugFormat(c, "{0}", true); },
         LogType::Log,
         "True",
         LogLevel::Debug,
         "context, format",
         "{0}",
         {"True"},
         true},
        {"Log",
         [](auto) { Logger::Log("[A] i"); },
         LogType::Log,
         "[A] i",
         LogLevel::Infomation,
         "message",
         "[A] i",
         {},
         false},
        {"Log+context",
         [](auto c) { Logger::Log(2.5, c); },
         LogType::Log,
         "2.5",
         LogLevel::Infomation,
         "message, context",
         "2.5",
         {},
         true},
        {"LogFormat",
         [](auto) { Logger::LogFormat("{0:F2}", 1.5); },
         LogType::Log,
         "1.50",
         LogLevel::Infomation,
         "format",
         "{0:F2}",
         {"1.5"},
         false},
        {"LogFormat+context",
         [](auto c) { Logger::LogFormat(c, "{1}{0}", 1, 2); },
         LogType::Log,
         "21",
         LogLevel::Infomation,
         "context, format",
         "{1}{0}",
         {"1", "2"},
         true},
        {"LogWarning",
         [](auto) { Logger::LogWarning("w"); },
         LogType::Warning,
         "w",
         LogLevel::Warning,
         "message",
         "w",
         {},
         false},
        {"LogWarning+context",
         [](auto c) { Logger::LogWarning("w", c); },
         LogType::Warning,
         "w",
         LogLevel::Warning,
         "message, context",
         "w",
         {},
         true},
        {"LogWarningFormat",
         [](auto) { Logger::LogWarningFormat("{0}", -3); },
         LogType::Warning,
         "-3",
         LogLevel::Warning,
         "format",
         "{0}",
         {"-3"},
         false},
        {"LogWarningFormat+context",
         [](auto c) { Logger::LogWarningFormat(c, "n"); },
         LogType::Warning,
         "n",
         LogLevel::Warning,
         "context, format",
         "n",
         {},
         true},
        {"LogError",
         [](auto) { Logger::LogError("e"); },
         LogType::Error,
         "e",
         LogLevel::Error,
         "message",
         "e",
         {},
         false},
        {"LogError+context",
         [](auto c) { Logger::LogError(nullptr, c); },
         LogType::Error,
         "null",
         LogLevel::Error,
         "message, context",
         "null",
         {},
         true},
        {"LogErrorFormat",
         [](auto) { Logger::LogErrorFormat("{0}/{1}", 1u, 2.0f); },
         LogType::Error,
         "1/2",
         LogLevel::Error,
         "format",
         "{0}/{1}",
         {"1", "2"},
         false},
        {"LogErrorFormat+context",
         [](auto c) { Logger::LogErrorFormat(c, "{{{0}}}", "e"); },
         LogType::Error,
         "{e}",
         LogLevel::Error,
         "context, format",
         "{{{0}}}",
         {"e"},
         true},
    };
    Ref<GameObject> context = GameObject::Create("lamp");
    Added();
    for (const FamilyCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Both records start empty for each row, so that the row's own call must be the one entry
        // in each.
        engine.lines.clear();
        g_Appended.clear();
        row.call(context.Get());
        const Object* expectedContext = row.withContext ? context.Get() : nullptr;
        EXPECT_THAT(engine.lines,
                    ElementsAre(EngineLine{row.engineType, row.engineText, expectedContext}));
        ASSERT_EQ(g_Appended.size(), 1u);
        const AppendCall& call = g_Appended.front();
        EXPECT_EQ(call.level, row.level);
        EXPECT_EQ(call.overload, row.overload);
        EXPECT_EQ(call.text, row.appendedText);
        EXPECT_EQ(call.args, row.args);
        EXPECT_EQ(call.context, expectedContext);
    }
}

TEST_F(LoggerTest, AFormatGoesToEachAppenderUnformattedInTheOrderOfRegistration) {
    Added("first");
    Added("second");
    Logger::LogFormat("[Loader] {0} of {1}", 3, 8);
    EXPECT_THAT(engine.lines, ElementsAre(EngineLine{LogType::Log, "[Loader] 3 of 8"}));
    EXPECT_THAT(AppendersCalled(), ElementsAre("first", "second"));
    // Each appender gets the placeholders and the arguments separately and can do its own
    // formatting.
    for (const AppendCall& call : g_Appended) {
        EXPECT_EQ(call.level, LogLevel::Infomation);
        EXPECT_EQ(call.text, "[Loader] {0} of {1}");
        EXPECT_THAT(call.args, ElementsAre("3", "8"));
    }
}

TEST_F(LoggerTest, AnExceptionReachesTheAppendersAsItself) {
    Added();
    Ref<GameObject> context = GameObject::Create("bundle");
    std::exception_ptr thrown;
    try {
        // Thrown and caught so that the test holds a pointer to the exception and can compare it
        // later.
        throw IOError("disk full");
    } catch (...) {
        thrown = std::current_exception();
    }
    Logger::LogException(thrown);
    Logger::LogException(thrown, context.Get());
    Logger::LogException(std::make_exception_ptr(std::runtime_error("plain")));

    ASSERT_EQ(engine.lines.size(), 3u);
    // An engine error is written with its type name in front; the std::runtime_error below shows
    // its message alone.
    EXPECT_EQ(engine.lines[0], (EngineLine{LogType::Exception, "IOError: disk full"}));
    EXPECT_EQ(engine.lines[1],
              (EngineLine{LogType::Exception, "IOError: disk full", context.Get()}));
    EXPECT_EQ(engine.lines[2], (EngineLine{LogType::Exception, "plain"}));
    ASSERT_EQ(g_Appended.size(), 3u);
    EXPECT_EQ(g_Appended[0].level, LogLevel::Exception);
    EXPECT_EQ(g_Appended[0].overload, "message");
    EXPECT_EQ(g_Appended[0].kind, LogValue::Kind::Exception);
    // Two exception pointers are equal when they refer to the same exception object, so this shows
    // that the appender got the exception itself and not just its text.
    EXPECT_EQ(g_Appended[0].exception, thrown);
    EXPECT_EQ(g_Appended[1].overload, "message, context");
    EXPECT_EQ(g_Appended[1].exception, thrown);
    EXPECT_EQ(g_Appended[1].context, context.Get());
}

TEST_F(LoggerTest, TheAssertionFamilyWritesOnlyInABuildWithAssertions) {
    Added();
    Ref<GameObject> context = GameObject::Create("checked");
    // A condition that holds writes nothing, so eleven of these twelve calls count.
    Logger::Assert(true, "holds");
    Logger::Assert(false);
    Logger::Assert(false, context.Get());
    Logger::Assert(false, "text");
    Logger::Assert(false, LogValue(3));
    Logger::Assert(false, "text", context.Get());
    Logger::Assert(false, LogValue(3), context.Get());
    Logger::AssertFormat(false, context.Get(), "{0} left", 2);
    Logger::LogAssertion("always");
    Logger::LogAssertion("always", context.Get());
    Logger::LogAssertionFormat("{0}", "f");
    Logger::LogAssertionFormat(context.Get(), "{0}", "f");

    // The appenders are left out in either kind of build; the branch below concerns the engine's
    // log alone.
    EXPECT_THAT(g_Appended, IsEmpty());
    if constexpr (LogSwitch::Assertions) {
        EXPECT_EQ(engine.lines.size(), 11u);
        for (const EngineLine& line : engine.lines) {
            EXPECT_EQ(line.type, LogType::Assert);
        }
    } else {
        EXPECT_THAT(engine.lines, IsEmpty());
    }
}

TEST_F(LoggerTest, AppendersGetEveryCallWhileTheEngineLogIsOff) {
    Added();
    // This switch covers the engine's log and not the appenders, which still get both calls.
    Log::SetEnabled(false);
    Logger::LogError("lost to the engine");
    Logger::LogFormat("{0}", 1);
    Log::SetEnabled(true);
    EXPECT_THAT(engine.lines, IsEmpty());
    EXPECT_EQ(g_Appended.size(), 2u);
}

TEST_F(LoggerTest, ABadFormatRaisesBeforeAnythingIsWritten) {
    Added();
    // {1} asks for a second argument where there is one, and {0 in the next line lacks its closing
    // brace. The text is formatted before the first write, so the error leaves both records empty.
    EXPECT_THROW(Logger::LogFormat("{1}", 5), FormatError);
    EXPECT_THROW(Logger::LogErrorFormat("{0", 5), FormatError);
    EXPECT_THAT(engine.lines, IsEmpty());
    EXPECT_THAT(g_Appended, IsEmpty());
}

TEST_F(LoggerTest, AFailingAppenderEndsTheLoopAfterTheEngineLogHasTheMessage) {
    // The engine's log is written before the loop over the appenders, so it has the message
    // although the first one throws. The exception leaves LogError, and the second appender is not
    // called.
    Added("first")->failAppend = true;
    Added("second");
    EXPECT_THROW(Logger::LogError("[Net] lost"), InvalidOperationError);
    EXPECT_THAT(engine.lines, ElementsAre(EngineLine{LogType::Error, "[Net] lost"}));
    EXPECT_THAT(AppendersCalled(), ElementsAre("first"));
}

TEST_F(LoggerTest, AfterTheOnlyAppenderIsRemovedLoggingStillWorks) {
    auto appender = Added();
    // The InterfaceRef selects the overload that takes the appender itself instead of its name.
    Logger::RemoveAppender(InterfaceRef<IAppender>(appender), false);
    Logger::LogError("[Net] lost");
    EXPECT_THAT(engine.lines, ElementsAre(EngineLine{LogType::Error, "[Net] lost"}));
    EXPECT_THAT(g_Appended, IsEmpty());
    EXPECT_EQ(appender->closes, 0);
}

TEST_F(LoggerTest, AppendersMayChangeTheListDuringACall) {
    auto first = Added("first");
    auto second = Added("second");
    auto late = MakeRef<RecordingAppender>("late");
    // The first removes itself and brings in another; the walk goes on from where it was.
    first->duringAppend = [&] {
        Logger::RemoveAppender("first", true);
        Logger::AddAppender(late);
    };
    // The walk goes on by position. Once the first appender has run, the list is second, late;
    // position 1 is now late, and second, which has moved to position 0, is passed over for this
    // message.
    Logger::Log("one");
    EXPECT_EQ(first->closes, 1);
    EXPECT_THAT(AppendersCalled(), ElementsAre("first", "late"));

    g_Appended.clear();
    late->duringAppend = [] { Logger::RemoveAllAppenders(true); };
    // The list starts as second, late. The first of them gets the message, then late empties the
    // list inside its own call, which closes both and ends the walk.
    Logger::Log("two");
    EXPECT_THAT(AppendersCalled(), ElementsAre("second", "late"));
    EXPECT_EQ(second->closes, 1);
    // No appender is left, so the record stays as it was.
    Logger::Log("three");
    EXPECT_THAT(AppendersCalled(), ElementsAre("second", "late"));
}

TEST_F(LoggerTest, SwitchedOffCallSitesDoNotEvaluateTheirArguments) {
    int evaluated = 0;
    // Counts its own calls, which makes visible whether an argument was evaluated.
    auto text = [&] {
        ++evaluated;
        return "counted";
    };
    struct Row {
        const char* family;
        bool on;
        std::function<void()> call;
    };
    // The macros have to enclose the whole call: C++ evaluates arguments before a function gets
    // control, so a switch inside Logger would come too late to save that work.
    const Row rows[] = {
        {"debug", LogSwitch::Debug, [&] { ZQ_LOG_DEBUG_CALL(Logger::LogDebug(text())); }},
        {"info", LogSwitch::Info, [&] { ZQ_LOG_INFO_CALL(Logger::LogFormat("{0}", text())); }},
        {"warning", LogSwitch::Warning, [&] { ZQ_LOG_WARNING_CALL(Logger::LogWarning(text())); }},
        {"error", LogSwitch::Error, [&] { ZQ_LOG_ERROR_CALL(Logger::LogError(text())); }},
        {"exception", LogSwitch::Exception,
         [&] {
             ZQ_LOG_EXCEPTION_CALL(
                 Logger::LogException(std::make_exception_ptr(std::runtime_error(text()))));
         }},
        {"assertions", LogSwitch::Assertions,
         [&] { VANTOR_ASSERTION_CALL(Logger::Assert(false, text())); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.family);
        evaluated = 0;
        engine.lines.clear();
        row.call();
        EXPECT_EQ(evaluated, row.on ? 1 : 0);
        // No appender is registered here, so the engine's log alone shows whether the call went
        // through.
        EXPECT_EQ(engine.lines.size(), row.on ? 1u : 0u);
    }
}

TEST(LogSwitchTest, TheShippedConfigurationKeepsAllButDebugAndAssertions) {
    // The build's defaults; a build configured otherwise says so here.
    EXPECT_FALSE(LogSwitch::Debug);
    EXPECT_TRUE(LogSwitch::Info);
    EXPECT_TRUE(LogSwitch::Warning);
    EXPECT_TRUE(LogSwitch::Error);
    EXPECT_TRUE(LogSwitch::Exception);
    EXPECT_FALSE(LogSwitch::Assertions);
}

// --- The holder ---------------------------------------------------------------------------------

std::vector<std::string> Names(const AppenderAttachable& holder) {
    std::vector<std::string> names;
    for (const InterfaceRef<IAppender>& appender : holder.Appenders()) {
        names.push_back(appender->Name());
    }
    return names;
}

// Offers an empty holder and three recorders named a, b and a. Two of them share a name, so a
// lookup by name has to choose.
class AppenderAttachableTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "a"}) {
            appenders.push_back(MakeRef<RecordingAppender>(name));
        }
    }
    // Converts to the reference type that the holder takes. The vector keeps its own reference, so
    // closes can still be read after a removal.
    InterfaceRef<IAppender> At(size_t index) { return appenders[index]; }

    AppenderAttachable holder;
    std::vector<Ref<RecordingAppender>> appenders;
};

TEST_F(AppenderAttachableTest, AddingKeepsOrderAndIgnoresNullAndDuplicates) {
    // Null is ignored before the first appender is added and also, further down, when the holder
    // already has some.
    holder.AddAppender(nullptr);
    EXPECT_THAT(holder.Appenders(), IsEmpty());
    holder.AddAppender(At(1));
    holder.AddAppender(At(0));
    holder.AddAppender(At(1));
    holder.AddAppender(nullptr);
    // The repeated appender keeps its first place. Sameness goes by object and not by name: other
    // tests here add two different appenders that are both named a.
    EXPECT_THAT(Names(holder), ElementsAre("b", "a"));
}

TEST_F(AppenderAttachableTest, GetByNameFindsTheFirstExactMatch) {
    for (size_t i = 0; i < 3; ++i) {
        holder.AddAppender(At(i));
    }
    // Two appenders carry this name, and the one added first is returned.
    EXPECT_EQ(holder.GetAppender("a"), At(0));
    EXPECT_EQ(holder.GetAppender("b"), At(1));
    // Names are compared with their case, so A does not find a.
    EXPECT_FALSE(holder.GetAppender("A"));
    EXPECT_FALSE(holder.GetAppender(""));
    EXPECT_FALSE(AppenderAttachable().GetAppender("a"));
}

// remove is applied to a new holder with a, b and a. left lists the names that must remain, and
// closes has one count per appender in the order of adding, removed ones included.
struct RemoveCase {
    const char* name;
    std::function<void(AppenderAttachable&, std::vector<InterfaceRef<IAppender>>&)> remove;
    std::vector<std::string> left;
    std::vector<int> closes;
};

TEST_F(AppenderAttachableTest, RemovingClosesWhenAskedAndOnlyThen) {
    // Removing by name takes a single match: of a, b, a the first goes, which leaves b, a and the
    // counts 1, 0, 0. With an unknown name or a null appender nothing is closed, even though
    // closing was asked for.
    const RemoveCase cases[] = {
        {"by appender",
         [](auto& h, auto& a) { h.RemoveAppender(a[1], false); },
         {"a", "a"},
         {0, 0, 0}},
        {"by appender, closing",
         [](auto& h, auto& a) { h.RemoveAppender(a[1], true); },
         {"a", "a"},
         {0, 1, 0}},
        {"by name, the first match",
         [](auto& h, auto&) { h.RemoveAppender("a", true); },
         {"b", "a"},
         {1, 0, 0}},
        {"by an unknown name",
         [](auto& h, auto&) { h.RemoveAppender("zz", true); },
         {"a", "b", "a"},
         {0, 0, 0}},
        {"a null appender",
         [](auto& h, auto&) { h.RemoveAppender(InterfaceRef<IAppender>(), true); },
         {"a", "b", "a"},
         {0, 0, 0}},
        {"all", [](auto& h, auto&) { h.RemoveAllAppenders(false); }, {}, {0, 0, 0}},
        {"all, closing", [](auto& h, auto&) { h.RemoveAllAppenders(true); }, {}, {1, 1, 1}},
        {"every one in turn",
         [](auto& h, auto& a) {
             // Walks the test's separate vector and not the holder's list, so the removals do not
             // disturb the loop.
             for (auto& appender : a) {
                 h.RemoveAppender(appender, true);
             }
         },
         {},
         {1, 1, 1}},
    };
    for (const RemoveCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a new holder and new appenders, because the close counts would otherwise
        // add up from row to row.
        AppenderAttachable attached;
        std::vector<InterfaceRef<IAppender>> list;
        std::vector<Ref<RecordingAppender>> made;
        for (const char* name : {"a", "b", "a"}) {
            made.push_back(MakeRef<RecordingAppender>(name));
            list.emplace_back(made.back());
            attached.AddAppender(list.back());
        }
        row.remove(attached, list);
        EXPECT_EQ(Names(attached), row.left);
        std::vector<int> closes;
        // made still holds every appender, so the counts of removed ones can be read too.
        for (const auto& appender : made) {
            closes.push_back(appender->closes);
        }
        EXPECT_EQ(closes, row.closes);
    }
}

TEST_F(AppenderAttachableTest, AnAppenderOutsideTheListIsStillClosed) {
    // Some appender has to be in the holder first: Close reaches an appender that is not listed
    // only while the holder has a list, as the next test shows from the other side.
    holder.AddAppender(At(0));
    holder.RemoveAppender(At(1), true);
    EXPECT_EQ(appenders[1]->closes, 1);
    EXPECT_THAT(Names(holder), ElementsAre("a"));
}

TEST_F(AppenderAttachableTest, WithoutAListNothingIsClosed) {
    // Nothing has been added yet, so the three removals end before they close anything.
    holder.RemoveAppender(At(0), true);
    holder.RemoveAppender("a", true);
    holder.RemoveAllAppenders(true);
    holder.AddAppender(At(0));
    holder.RemoveAppender(At(0), true);
    // The removal before took out the only appender, which leaves the holder as if it had no list.
    // This second removal therefore closes nothing and the count stays at 1.
    holder.RemoveAppender(At(0), true);
    EXPECT_EQ(appenders[0]->closes, 1);
}

TEST_F(AppenderAttachableTest, AFailingCloseLeavesTheAppendersInPlace) {
    for (size_t i = 0; i < 3; ++i) {
        holder.AddAppender(At(i));
    }
    appenders[1]->failClose = true;
    // The appenders are closed in order before the list is cleared. The first is closed, the
    // second throws, the third is not reached, and all three are still listed.
    EXPECT_THROW(holder.RemoveAllAppenders(true), InvalidOperationError);
    EXPECT_THAT(Names(holder), ElementsAre("a", "b", "a"));
    EXPECT_EQ(appenders[0]->closes, 1);
    EXPECT_EQ(appenders[2]->closes, 0);
    // A single removal keeps the same order: Close runs first, and when it throws the entry stays.
    EXPECT_THROW(holder.RemoveAppender(At(1), true), InvalidOperationError);
    EXPECT_THAT(Names(holder), ElementsAre("a", "b", "a"));
}

TEST_F(AppenderAttachableTest, ACloseThatEmptiesTheListEndsTheRemovalCleanly) {
    holder.AddAppender(At(0));
    holder.AddAppender(At(1));
    // Close now calls back into the holder and empties it while a removal is under way. Passing
    // false means that this inner call closes nothing and so cannot start itself again.
    appenders[0]->duringClose = [&] { holder.RemoveAllAppenders(false); };
    holder.RemoveAppender(At(0), true);
    EXPECT_THAT(holder.Appenders(), IsEmpty());
    holder.AddAppender(At(0));
    holder.AddAppender(At(1));
    // Closing the first appender empties the list, so the loop has to end there; the second is
    // removed without a close and its count stays at 0.
    holder.RemoveAllAppenders(true);
    EXPECT_THAT(holder.Appenders(), IsEmpty());
    EXPECT_EQ(appenders[1]->closes, 0);
}

// --- Values -------------------------------------------------------------------------------------

/// A script value as a script host would hold it.
class HeldScriptValue final : public ScriptReference {
public:
    HeldScriptValue(ScriptType type, std::string text) : m_Type(type), m_Text(std::move(text)) {}
    // There is no script state behind this value that could be closed, so it stays alive as long
    // as the object does.
    bool IsAlive() const noexcept override { return true; }
    ScriptType Type() const noexcept override { return m_Type; }
    std::string ToString() const override { return m_Text; }

private:
    ScriptType m_Type;
    std::string m_Text;
};

ScriptValue Held(ScriptType type, std::string text) {
    return ScriptValue(MakeRef<HeldScriptValue>(type, std::move(text)));
}

TEST(LogValueTest, ValuesAreWrittenAsTheEngineLogShowsThem) {
    Ref<GameObject> object = MakeRef<GameObject>();
    object->name = "lamp";
    // A null pointer in a typed variable, so that the row tests the conversion from const char*
    // and not the one from a bare nullptr.
    const char* absent = nullptr;
    struct Row {
        // Most rows give a plain C++ value and leave the conversion to LogValue; the kind next to
        // it shows which conversion was chosen.
        LogValue value;
        // A null text, object or exception pointer becomes Kind::Null. A script's nil keeps
        // Kind::Script, although it is written as null too.
        LogValue::Kind kind;
        std::string text;
        std::string formatted; ///< Through "{0:F1}".
    };
    // F1 asks for one decimal: -4 becomes -4.0 and 2.25 becomes 2.3, so a half is rounded away
    // from zero here and not to the even digit. Text, objects and the script value -inf come out
    // unchanged. The largest uint64_t would not survive a detour through a signed or double value,
    // and 0.1f has to be written as a float, since widened to double it would show extra digits.
    const Row rows[] = {
        {LogValue(), LogValue::Kind::Null, "null", ""},
        {LogValue(absent), LogValue::Kind::Null, "null", ""},
        {LogValue(static_cast<const Object*>(nullptr)), LogValue::Kind::Null, "null", ""},
        {LogValue(std::exception_ptr()), LogValue::Kind::Null, "null", ""},
        {true, LogValue::Kind::Bool, "True", "True"},
        {-4, LogValue::Kind::Integer, "-4", "-4.0"},
        {uint64_t{18446744073709551615u}, LogValue::Kind::Unsigned, "18446744073709551615",
         "18446744073709551615.0"},
        {0.1f, LogValue::Kind::Float, "0.1", "0.1"},
        {2.25, LogValue::Kind::Double, "2.25", "2.3"},
        {"text", LogValue::Kind::Text, "text", "text"},
        {object.Get(), LogValue::Kind::Object, "lamp (GameObject)", "lamp (GameObject)"},
        {std::make_exception_ptr(ParseError("bad")), LogValue::Kind::Exception, "ParseError: bad",
         "ParseError: bad"},
        {Held(ScriptType::Nil, "nil"), LogValue::Kind::Script, "null", ""},
        {Held(ScriptType::Boolean, "false"), LogValue::Kind::Script, "False", "False"},
        {Held(ScriptType::Number, "3.0"), LogValue::Kind::Script, "3", "3.0"},
        {Held(ScriptType::Number, "7"), LogValue::Kind::Script, "7", "7.0"},
        {Held(ScriptType::Number, "-inf"), LogValue::Kind::Script, "-inf", "-inf"},
        {Held(ScriptType::String, "hi"), LogValue::Kind::Script, "hi", "hi"},
        {Held(ScriptType::Table, "table: 0x1"), LogValue::Kind::Script, "table: 0x1", "table: 0x1"},
    };
    RegisterShellCoreTypes();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.value.kind(), row.kind);
        EXPECT_EQ(row.value.ToString(), row.text);
        // The span below needs an element with an address, hence the named variable for a single
        // argument.
        const FormatArg arg = row.value.ToFormatArg();
        EXPECT_EQ(CompositeFormat("{0:F1}", std::span<const FormatArg>(&arg, 1)), row.formatted);
    }
    // The test gives up its own reference to the lamp before the engine shuts down.
    object.Reset();
    Engine::Shutdown();
}

TEST(LogValueTest, AskingForTheWrongKindRaises) {
    LogValue number(5);
    EXPECT_EQ(number.AsInteger(), 5);
    // The accessors do not convert between unrelated kinds: an integer has to go through ToString
    // to become text.
    EXPECT_THROW(number.AsText(), InvalidOperationError);
    EXPECT_THROW(LogValue().AsObject(), InvalidOperationError);
    // AsDouble also accepts a value kept as a float. 0.5 is exact in both types, so widening does
    // not change it.
    EXPECT_DOUBLE_EQ(LogValue(0.5f).AsDouble(), 0.5);
}

} // namespace
} // namespace Vantor::LogTests
