#pragma once
// Theme tests read assets from a scratch content folder of their own (or, for the shipped
// content, from the project's content folder), collect the log and seed the random source.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "kit/TestDataDir.h"

// Collects the log lines written while it lives.
class ThemeLog {
public:
    ThemeLog() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : infos).push_back(line);
        });
    }
    ~ThemeLog() { engine::Log::SetSink(std::move(previous_)); }
    ThemeLog(const ThemeLog&) = delete;
    ThemeLog& operator=(const ThemeLog&) = delete;

    bool HasError(std::string_view part) const {
        for (auto& l : errors)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    engine::Log::Sink previous_;
};

class ThemeTest : public ::testing::Test {
protected:
    std::filesystem::path content;

    void SetUp() override {
        content = MakeTestDataDir("nembra-themes");
        engine::Paths::SetContentDir(content);
        engine::Random::InitState(20261226u);
    }
    void TearDown() override {
        engine::Paths::Reset();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    // Writes text to a file below the scratch content folder.
    void Write(const std::string& relative, const std::string& text) {
        auto file = content / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};
