#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "kit/FakeHaptics.h"

using namespace engine;

namespace {

TEST(HapticsTest, FakeRecordsPatternsInOrderWhileEnabled) {
    FakeHaptics::Scope fake;
    Haptics::Selection();
    Haptics::Success();
    Haptics::SetEnabled(false);
    Haptics::Failure();  // muted
    Haptics::SetEnabled(true);
    Haptics::LightImpact();
    EXPECT_EQ(fake->Played(), (std::vector<HapticPattern>{HapticPattern::Selection, HapticPattern::Success,
                                                          HapticPattern::LightImpact}));
}

TEST(HapticsTest, StandInLogsThePatternNameAtDebugLevel) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the former sink goes back before the test
    // ends.
    auto previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Debug) lines.push_back(line);
    });
    {
        FakeHaptics::Scope fake;  // restores the logging stand-in when it ends
    }
    Haptics::Failure();
    Log::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Haptics: Failure"}));
}

}  // namespace
