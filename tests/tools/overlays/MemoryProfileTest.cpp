/*
 * Checks the memory label from the text back to the source of its numbers. A MemoryQuery delivers
 * total and used size in kilobytes, MemoryProfile asks it on every fifteenth frame and formats the
 * answer, and ProcMemoryQuery is the query used when none was set. The label tests use a query
 * with fixed numbers, and the parser tests use small files of their own, so only one test depends
 * on the machine.
 */
#include "tools/overlays/MemoryProfile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "kit/TestDataDir.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

struct FormatCase {
    const char* name;
    int64_t used, total;
    // The percentage comes from the kilobytes, not from the megabytes shown: 1536 * 100 / 4096 =
    // 37.5 is cut to 37, while 1/4 would give 25. "Large" is 18.75 cut to 18.
    const char* text;
};

class MemoryFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MemoryFormat, TheLabelShowsWholeMegabytesAndATruncatedPercentage) {
    // The order changes here: MemoryInfo takes the total first, the case rows give the used size
    // first.
    EXPECT_EQ(MemoryProfile::Format({GetParam().total, GetParam().used}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryFormat,
                         ::testing::Values(FormatCase{"Example", 1536, 4096, "1/4 MB (37%)"},
                                           FormatCase{"Full", 4096, 4096, "4/4 MB (100%)"},
                                           FormatCase{"Large", 3 * 1024 * 1024, 16 * 1024 * 1024,
                                                      "3072/16384 MB (18%)"},
                                           // Nothing read: no division by zero, 0%.
                                           FormatCase{"NoTotal", 2048, 0, "2/0 MB (0%)"}),
                         [](const auto& info) { return std::string(info.param.name); });

class FixedQuery : public MemoryQuery {
public:
    // MemoryProfile takes ownership of the query, so the count is kept in the test, where it can
    // still be read. It has to outlive every call of Read.
    explicit FixedQuery(int& reads) : reads_(reads) {}
    MemoryInfo Read() override {
        ++reads_;
        return {4096, 1536};
    }

private:
    int& reads_;
};

class MemoryProfileTest : public ToolsTest {};

TEST_F(MemoryProfileTest, TheLabelIsReadOnEveryFifteenthFrame) {
    int reads = 0;
    Object* o = Object::Create("Memory");
    auto* text = o->AddComponent<UIText>();
    auto* m = o->AddComponent<MemoryProfile>();
    m->t = text;
    // Set before the first frame, so the start finds a query and does not make its own.
    m->plugin = std::make_unique<FixedQuery>(reads);
    Engine::RunFrames(45);
    // 45 / 15 = 3 readings; the frames between them keep the old text.
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(text->Text(), "1/4 MB (37%)");
    EXPECT_EQ(m->info.usedSize, 1536);
}

TEST_F(MemoryProfileTest, WithoutAQueryTheProcessReadingIsMadeWhenItStarts) {
    Object* o = Object::Create("Memory");
    auto* m = o->AddComponent<MemoryProfile>();
    Engine::Step();
    EXPECT_NE(dynamic_cast<ProcMemoryQuery*>(m->plugin.get()), nullptr);
}

TEST(ProcMemoryQuery, ReadsTheTotalAndTheResidentSize) {
    // The real figures differ from run to run, so only their signs and their order can be checked.
    const MemoryInfo info = ProcMemoryQuery().Read();
    EXPECT_GT(info.totalSize, 0);
    EXPECT_GT(info.usedSize, 0);
    EXPECT_LT(info.usedSize, info.totalSize);
}

TEST(ProcMemoryQuery, ReadsTheNamedLinesOfGivenFiles) {
    const auto dir = MakeTestDataDir("nembra-tools");
    // The wanted line comes second, so the parser has to search by name. The temporary stream
    // closes at the end of the statement, which puts the text on disk before Read opens the file.
    std::ofstream(dir / "meminfo") << "MemFree:   100 kB\nMemTotal:       8000 kB\n";
    std::ofstream(dir / "status") << "Name:\tx\nVmRSS:\t  1234 kB\n";
    const MemoryInfo info = ProcMemoryQuery(dir / "meminfo", dir / "status").Read();
    EXPECT_EQ(info.totalSize, 8000);
    EXPECT_EQ(info.usedSize, 1234);
}

TEST(ProcMemoryQuery, AMissingOrDamagedFileReadsAsZero) {
    const auto dir = MakeTestDataDir("nembra-tools");
    // Four ways to fail, all giving 0: no such file, a value that is no number, a negative value,
    // and a name that is not in the file.
    std::ofstream(dir / "bad") << "MemTotal: lots kB\nVmRSS: -5 kB\n";
    EXPECT_EQ(ProcMemoryQuery::ReadKilobytes(dir / "none", "MemTotal"), 0);
    EXPECT_EQ(ProcMemoryQuery::ReadKilobytes(dir / "bad", "MemTotal"), 0);
    EXPECT_EQ(ProcMemoryQuery::ReadKilobytes(dir / "bad", "VmRSS"), 0);
    EXPECT_EQ(ProcMemoryQuery::ReadKilobytes(dir / "bad", "VmSize"), 0);
}

}  // namespace
