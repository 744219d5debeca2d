#include "platform/review.h"

#include "platform/log.h"
#include "platform/reset.h"

namespace platform::review {
namespace {
int count = 0;
[[maybe_unused]] const bool hook = [] {
    register_reset_hook("review", [] { count = 0; });
    return true;
}();
}  // namespace

void review_now_funt() {
    ++count;
    log::write("iap_manager review_now_funt");
}

int requests() {
    return count;
}

}  // namespace platform::review
