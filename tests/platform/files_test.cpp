/*
 * Exercises the data and cache folders on the real file system, with the services reset under the
 * running test's name before each test. Files are addressed by a Folder and a relative path, and
 * results come back as a FileStatus, beside the content for reads. The tests move from where the
 * folders lie, through round trips and missing targets, to paths that would climb out of their
 * folder.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/services_for_tests.h"

namespace {
using namespace platform::files;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        platform::log::set_echo(false);
    }
    void TearDown() override { platform::log::set_echo(true); }
};

TEST_F(FilesTest, FoldersAreSeparateAndPerTest) {
    EXPECT_NE(data_folder(), cache_folder());
    // A copy, so the reset below cannot change it; a new name must move the data folder.
    auto first = data_folder();
    platform::reset_services_for_tests("again");
    EXPECT_NE(first, data_folder());
}

TEST_F(FilesTest, TextAndBytesRoundTripInNestedFolder) {
    ASSERT_EQ(create_folder(Folder::data, "messages"), FileStatus::ok);
    // Creating a folder that is already there counts as ok.
    EXPECT_EQ(create_folder(Folder::data, "messages"), FileStatus::ok);
    ASSERT_EQ(write_text(Folder::data, "messages/12.txt", "ciao\nline two"), FileStatus::ok);
    auto text = read_text(Folder::data, "messages/12.txt");
    EXPECT_EQ(text.status, FileStatus::ok);
    EXPECT_EQ(text.text, "ciao\nline two");

    // Five bytes over thirteen: without truncation the file would read back as "shortline two".
    ASSERT_EQ(write_text(Folder::data, "messages/12.txt", "short"), FileStatus::ok);
    EXPECT_EQ(read_text(Folder::data, "messages/12.txt").text, "short");

    // Zero, 10 and 13 would show up any cut at a terminator or newline translation.
    std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0, 7};
    ASSERT_EQ(write_bytes(Folder::cache, "shared img.png", bytes), FileStatus::ok);
    auto read = read_bytes(Folder::cache, "shared img.png");
    EXPECT_EQ(read.status, FileStatus::ok);
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_TRUE(exists(Folder::cache, "shared img.png"));
    EXPECT_FALSE(exists(Folder::data, "shared img.png"));
}

TEST_F(FilesTest, MissingFileAndMissingFolderHaveDefinedResults) {
    auto text = read_text(Folder::data, "messages/to_read.txt");
    EXPECT_EQ(text.status, FileStatus::not_found);
    EXPECT_TRUE(text.text.empty());
    EXPECT_EQ(read_bytes(Folder::data, "nothing.png").status, FileStatus::not_found);
    // Writing does not create the missing parent folder.
    EXPECT_EQ(write_text(Folder::data, "profilo/AvatarPhoto.png", "x"), FileStatus::not_found);
    EXPECT_FALSE(exists(Folder::data, "profilo/AvatarPhoto.png"));
}

TEST_F(FilesTest, PathsThatLeaveTheFolderAreRefused) {
    ASSERT_EQ(write_text(Folder::data, "inside.txt", "keep"), FileStatus::ok);
    // "messages/../../outside.txt" goes down one level and up two, so it would land beside the
    // data folder.
    const char* bad[] = {"../outside.txt", "messages/../../outside.txt", "/etc/passwd", "..", "",
                         "a/../../b"};
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resolve(Folder::data, path).has_value());
        EXPECT_EQ(write_text(Folder::data, path, "x"), FileStatus::bad_path);
        EXPECT_EQ(read_text(Folder::data, path).status, FileStatus::bad_path);
        EXPECT_EQ(create_folder(Folder::cache, path), FileStatus::bad_path);
    }
    EXPECT_FALSE(std::filesystem::exists(data_folder().parent_path() / "outside.txt"));
    EXPECT_TRUE(platform::log::contains("refused path"));
    // Dots inside a name are ordinary characters.
    EXPECT_EQ(write_text(Folder::data, "a..b.txt", "ok"), FileStatus::ok);
    // A leading "./" names the same file.
    EXPECT_EQ(read_text(Folder::data, "./a..b.txt").text, "ok");
}

}  // namespace
