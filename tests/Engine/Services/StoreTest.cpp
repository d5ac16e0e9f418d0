/*
 * Checks that saved progress survives restarts, kills, damaged files and failed writes. A Store
 * reads its folder when it is made, answers from memory and writes on flush(), so a second Store
 * on the same folder stands for the next launch. Failures show up in the captured log, where the
 * tests expect one error for each cause.
 */
#include "Services/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Services/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
    LogCapture log;
};

TEST_F(StoreTest, WhatIsFlushedIsThereAtTheNextLaunch) {
    const auto notYetMade = folder.path() / "share/pebblewick";
    Store first(notYetMade);
    // The quotes in the key have to be escaped in the file and read back unchanged.
    first.setInt("stars \"1\"", -7);
    first.setInt("zero", 0);
    first.setBool("seen", true);
    first.flush();

    const Store second(notYetMade);
    EXPECT_EQ(second.getInt("stars \"1\""), -7);
    // A stored zero must win over the fallback of 5.
    EXPECT_EQ(second.getInt("zero", 5), 0);
    EXPECT_TRUE(second.getBool("seen"));
    EXPECT_EQ(second.getInt("unset", 5), 5);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(StoreTest, AProcessKilledWhileFlushingLeavesTheOldOrTheNewContent) {
    constexpr int kKeys = 200;
    int before = 0;
    for (int round = 0; round < 60; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Store store(folder.path());
            // The child leaves this loop only by being killed, so it never runs the fixture's
            // clean-up on the shared folder.
            for (int value = before + 1;; ++value) {
                for (int key = 0; key < kKeys; ++key) store.setInt(std::to_string(key), value);
                store.flush();
                // Closing its end after the first flush tells the parent that one full save is
                // done.
                if (value == before + 1) close(flushed[1]);
            }
        }
        // The parent must close its own copy too, or the read below would never see the end of the
        // pipe.
        close(flushed[1]);
        char nothing;
        EXPECT_EQ(read(flushed[0], &nothing, 1), 0);
        close(flushed[0]);
        // The delay grows from 0 to 59 * 53 = 3127 microseconds, so the kill strikes at different
        // moments of a flush.
        usleep(round * 53);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Store store(folder.path());
        ASSERT_THAT(log.errors, IsEmpty());
        ASSERT_GT(store.getInt("0"), before);
        before = store.getInt("0");
        // Each flush gives all keys the same value, so a file mixed from two flushes would show
        // here.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), before);
    }
}

TEST_F(StoreTest, EveryUnreadableFileIsKeptAside) {
    // In turn: empty, cut short, not an object, a value that is no number, and a number too large
    // for 32 bits.
    const std::string contents[] = {"", R"({"stars": 3)", "[1]", R"({"stars": "x"})", R"({"stars": 99999999999})"};
    for (const auto& content : contents) {
        folder.write(Store::kFileName, content);
        Store store(folder.path());
        EXPECT_EQ(store.getInt("stars"), 0);
        store.setInt("stars", 1);
        store.flush();
        EXPECT_EQ(Store(folder.path()).getInt("stars"), 1);
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(Store::kFileName)));
    }
    // The copies are numbered from 1 in the order the files were found, and an earlier one is not
    // overwritten.
    for (int number = 1; const auto& content : contents) {
        EXPECT_EQ(readFile(folder.path() / fmt::format("progress.json.unreadable-{}", number++)), content);
    }
}

TEST_F(StoreTest, AnUnwritableFolderIsReportedOnceAndSavedToWhenItCanBe) {
    folder.write("data", "a file where the folder should be");
    Store store(folder.path() / "data");
    for (int stars : {1, 2}) {
        store.setInt("stars", stars);
        store.flush();
        EXPECT_EQ(store.getInt("stars"), stars);
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("data/progress.json")));

    std::filesystem::remove(folder.path() / "data");
    // Nothing was set since the failed flush, so the store must still know that it has something
    // to save.
    store.flush();
    EXPECT_EQ(Store(folder.path() / "data").getInt("stars"), 2);
}

TEST_F(StoreTest, AFullDiskLeavesTheOldFileWhole) {
    Store store(folder.path());
    store.setInt("stars", 1);
    store.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, since an ordinary process could not raise the hard one again.
    const rlimit tiny{5, usual.rlim_max};
    // The signal's default action would end the process; ignored, the write fails with an error
    // that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    store.setInt("stars", 2);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Store(folder.path()).getInt("stars"), 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be saved")));
}

}  // namespace
