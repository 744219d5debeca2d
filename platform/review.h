#pragma once
// The store's review prompt. This build has no store; the stand-in logs each
// request and counts them so the game and its tests can see them.
namespace platform::review {

// Asks the store to show its review prompt ("iap_manager review_now_funt").
void review_now_funt();
int requests();

}  // namespace platform::review
