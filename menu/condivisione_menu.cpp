// The main menu's store-page and share buttons.
#include "menu/impostazioni_app.h"
#include "menu/network_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/share.h"

void NetworkManager::rate_me() {
    // A desktop has no store app to hand the address to.
    platform::log::write("store page: " + menu::impostazioni_app::indirizzo_market() +
                         " (no store on this desktop)");
}

void NetworkManager::OnAndroidTextSharingClick() {
    start_routine(ShareAndroidText());
}

platform::Routine NetworkManager::ShareAndroidText() {
    co_await platform::next_frame();
    if (engine() == nullptr) co_return;
    platform::Pending<platform::share::Result> esito =
        platform::share::share_text(*engine(), subject, body);
    const platform::share::Result r = co_await esito;
    platform::log::write("text share: " + r.result);
}
