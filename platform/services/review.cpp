/*
 * Answers store review requests on a desktop without showing anything: the review and flow calls
 * are counted and logged, and the flow calls return answers already resolved with the errors
 * chosen through set_errors(). All state sits in one static State, which the registered reset hook
 * replaces whole, so counts, ids and chosen errors go back to their defaults together.
 */
#include "platform/review.h"

#include "platform/log.h"
#include "platform/reset.h"

namespace platform::review {
namespace {

struct State {
    int count = 0;
    int requested = 0;
    int launched = 0;
    int next_info = 1;
    ErrorCode request_error = ErrorCode::no_error;
    ErrorCode launch_error = ErrorCode::no_error;
};
State s;

[[maybe_unused]] const bool hook = [] {
    register_reset_hook("review", [] { s = State{}; });
    return true;
}();

}  // namespace

void review_now_funt() {
    ++s.count;
    log::write("iap_manager review_now_funt");
}

int requests() {
    return s.count;
}

std::string_view error_name(ErrorCode code) {
    switch (code) {
        case ErrorCode::no_error:
            return "NoError";
        case ErrorCode::play_store_not_found:
            return "PlayStoreNotFound";
        case ErrorCode::network_error:
            return "NetworkError";
        case ErrorCode::internal_error:
            return "InternalError";
    }
    // A code that no case matches also reads as an internal error.
    return "InternalError";
}

Pending<FlowRequest> request_review_flow() {
    ++s.requested;
    Pending<FlowRequest> answer;
    FlowRequest r;
    r.error = s.request_error;
    // Only a successful request takes an id: two successes around a failure get 1 and 2.
    if (r.error == ErrorCode::no_error) r.info.id = s.next_info++;
    log::write("store review: flow asked for (no store on this desktop)");
    answer.resolve(r);
    return answer;
}

Pending<ErrorCode> launch_review_flow(const ReviewInfo& info) {
    ++s.launched;
    Pending<ErrorCode> answer;
    log::write("store review: flow " + std::to_string(info.id) +
               " launched; this desktop's store shows nothing");
    answer.resolve(s.launch_error);
    return answer;
}

int flows_requested() {
    return s.requested;
}

int flows_launched() {
    return s.launched;
}

void set_errors(ErrorCode request, ErrorCode launch) {
    s.request_error = request;
    s.launch_error = launch;
}

}  // namespace platform::review
