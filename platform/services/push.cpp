#include "platform/push.h"

#include "platform/log.h"
#include "platform/reset.h"

namespace platform::push {
namespace {
bool paused_now = false;
[[maybe_unused]] const bool hook = [] {
    register_reset_hook("push", [] { paused_now = false; });
    return true;
}();
}  // namespace

void pause_in_app_messages(bool paused) {
    paused_now = paused;
    log::write(paused ? "push: in-app messages paused" : "push: in-app messages resumed");
}

bool in_app_messages_paused() {
    return paused_now;
}

}  // namespace platform::push
