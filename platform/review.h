#pragma once
// The store's in-app review. A desktop has no store: this stand-in logs each
// call and answers as a store that decides to show nothing. A review flow is
// asked for (giving the review info, or an error code), then launched with
// that info (ending in success or an error code); both answers are ready at
// once. The table's own request, for a table with no menu, is counted.
#include <string>
#include <string_view>

#include "platform/pending.h"

namespace platform::review {

// Asks the store to show its review prompt ("iap_manager review_now_funt").
void review_now_funt();
int requests();

enum class ErrorCode { no_error, play_store_not_found, network_error, internal_error };
std::string_view error_name(ErrorCode code);

struct ReviewInfo {
    int id = 0;
};
struct FlowRequest {
    ErrorCode error = ErrorCode::no_error;
    ReviewInfo info;  // meaningful when error is no_error
};

Pending<FlowRequest> request_review_flow();
// Ends with no_error or an error code.
Pending<ErrorCode> launch_review_flow(const ReviewInfo& info);
// Flows asked for and launched since the process started (or its reset).
int flows_requested();
int flows_launched();

// The next requests (and launches) answer these codes; for the error paths.
void set_errors(ErrorCode request, ErrorCode launch);

}  // namespace platform::review
