/*
 * Checks that a data folder has one holder at a time, first with two lock objects in one process
 * and then with a forked child. Acquire tells three outcomes apart: the lock was taken, someone
 * else has it, or the folder cannot be used. The lock ends with Release or with the object that
 * holds it.
 */
#include "core/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kit/TestDataDir.h"

namespace {
namespace fs = std::filesystem;
using ZelkoraAddOns::DataFolderLock;
using Result = DataFolderLock::Result;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = MakeTestDataDir("nembra-lock"); }
    void TearDown() override {
        // With an error_code a failed cleanup does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(DataFolderLockTest, TheFirstInstanceHoldsTheFolderAndASecondOneFindsItHeld) {
    const fs::path data = dir_ / "data";
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(data), Result::Acquired) << first.Reason();
    EXPECT_TRUE(first.Holds());
    EXPECT_TRUE(fs::exists(data / DataFolderLock::kFileName));

    DataFolderLock second;
    EXPECT_EQ(second.Acquire(data), Result::Held);
    EXPECT_FALSE(second.Holds());
    EXPECT_NE(second.Reason().find("another instance"), std::string::npos);

    // Another folder is free.
    DataFolderLock elsewhere;
    EXPECT_EQ(elsewhere.Acquire(dir_ / "other"), Result::Acquired);

    first.Release();
    EXPECT_EQ(second.Acquire(data), Result::Acquired);
}

TEST_F(DataFolderLockTest, AnotherProcessFindsTheFolderHeldUntilTheHolderEnds) {
    const fs::path data = dir_ / "data";
    auto childSees = [&data] {
        // The child leaves through _exit, so it runs no destructors or test teardown that would
        // touch the parent's folder. Its exit status carries the Result.
        const pid_t pid = ::fork();
        if (pid == 0) {
            DataFolderLock lock;
            ::_exit(static_cast<int>(lock.Acquire(data)));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that died from a signal counts as Unavailable, which neither expectation below
        // accepts.
        return WIFEXITED(status) ? static_cast<Result>(WEXITSTATUS(status)) : Result::Unavailable;
    };
    {
        DataFolderLock holder;
        ASSERT_EQ(holder.Acquire(data), Result::Acquired);
        EXPECT_EQ(childSees(), Result::Held);
    }
    EXPECT_EQ(childSees(), Result::Acquired);  // dropped with the holder
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeLeavesNoLockAndSaysWhy) {
    // A regular file used as a parent folder makes creation fail for any user, unlike permission
    // bits, which root passes by.
    std::ofstream(dir_ / "file") << "x";
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(dir_ / "file" / "data"), Result::Unavailable);
    EXPECT_FALSE(lock.Holds());
    EXPECT_FALSE(lock.Reason().empty());
}

}  // namespace
