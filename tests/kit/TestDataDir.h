#pragma once
// A fresh, empty folder for the running test: <tmp>/<prefix>-<pid>/<Suite.Test>, so tests of
// one binary and parallel binaries never share saved files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path MakeTestDataDir(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& ch : name)
        if (ch == '/') ch = '_';
    const auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
