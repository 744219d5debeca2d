/*
 * Puts shared services back to a fresh start for a test, closing settings before the folders
 * change and clearing the log last.
 */
#include "platform/services_for_tests.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace platform {

std::filesystem::path reset_services_for_tests(std::string_view test_name) {
    close_settings();
    localisation().clear();
    http::reset();
    auto place = files::use_test_folders(test_name);
    log::reset();
    return place;
}

}  // namespace platform
