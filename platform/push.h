#pragma once
// The push-notification service, as far as the table uses it: in-app
// messages are paused during a match and shown again on the way back. The
// stand-in logs and remembers the state so the game and its tests can see it.
namespace platform::push {

void pause_in_app_messages(bool paused);
bool in_app_messages_paused();

}  // namespace platform::push
