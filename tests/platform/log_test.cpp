/*
 * Floods the in-memory log and feeds it one huge line, to check its bounds on line count, total
 * bytes and length of a line. The log is shared by the whole process, so the fixture empties it
 * around each test and switches the echo back on afterwards.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace log = platform::log;

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log::reset();
        log::set_echo(false);
    }
    void TearDown() override {
        log::reset();
        log::set_echo(true);
    }
};

TEST_F(LogTest, MemoryKeepsTheLatestLinesWithinItsBounds) {
    struct Case {
        const char* name;
        std::size_t line_bytes;
        std::size_t count;
    };
    // Many short lines hit the line bound, fewer long ones the byte bound.
    for (Case c : {Case{"short lines", 20, 3 * log::max_kept_lines},
                   Case{"long lines", 3000, 4 * log::max_kept_bytes / 3000}}) {
        SCOPED_TRACE(c.name);
        log::reset();
        std::size_t peak_lines = 0, peak_bytes = 0;
        for (std::size_t i = 0; i < c.count; ++i) {
            std::string line = std::to_string(i) + ":";
            line.resize(c.line_bytes, 'x');
            log::write(line);
            // Measured after each write, since a bound passed for a moment would not show at the
            // end.
            peak_lines = std::max(peak_lines, log::lines().size());
            peak_bytes = std::max(peak_bytes, log::kept_bytes());
        }
        EXPECT_LE(peak_lines, log::max_kept_lines);
        EXPECT_LE(peak_bytes, log::max_kept_bytes);
        ASSERT_FALSE(log::lines().empty());
        EXPECT_TRUE(log::lines().back().starts_with(std::to_string(c.count - 1) + ":"));
        // What is kept runs without a gap up to the newest line.
        const std::size_t first = std::stoul(log::lines().front());
        // Lines carry their index, so with 100 written and 60 kept the first must be number 40.
        EXPECT_EQ(first + log::lines().size(), c.count);
        // Trimming may drop old lines in bulk, but at least half of the tighter bound must remain.
        EXPECT_GE(log::lines().size(),
                  std::min(log::max_kept_lines / 2, log::max_kept_bytes / 2 / c.line_bytes));
    }
}

TEST_F(LogTest, AnOverlongLineIsCutOnACharacterBoundary) {
    std::string line = "start";
    while (line.size() < 100000) line += "è";
    log::write(line);
    ASSERT_EQ(log::lines().size(), 1u);
    const std::string& kept = log::lines()[0];
    // The 3 extra bytes are the dots. "è" takes two bytes after the five of "start", so a cut at
    // an even length would split one.
    EXPECT_LE(kept.size(), log::max_kept_line_bytes + 3);
    EXPECT_TRUE(kept.starts_with("start"));
    EXPECT_TRUE(kept.ends_with("è..."));
    EXPECT_EQ(log::kept_bytes(), kept.size());
}

}  // namespace
