#pragma once
// One call that gives a test fresh process-wide services: new data and cache
// folders of its own (under $BURRACO_TEST_ROOT, unique per test and process),
// the settings store closed so it reopens there, the localisation table
// emptied, HTTP requests in flight dropped and the debug log cleared.
#include <filesystem>
#include <string_view>

namespace platform {

// Returns the test's own folder (the parent of its data and cache folders).
std::filesystem::path reset_services_for_tests(std::string_view test_name);

}  // namespace platform
