/*
 * Connects the advertising service's events to the menu through nine handlers, each listed under
 * an id kept in a member so that it can be taken off again. Starting the manager both launches the
 * delayed banner routine and fills the event lists; destroying it empties them of its entries. The
 * event that changes the menu is the banner's loading, which turns the screen's density into a
 * height in pixels and passes it to the menu's manager if there is one. The other handlers write a
 * log line or do nothing.
 */
#include "menu/pubblicita.h"

#include <sstream>
#include <string>

#include "menu/network_manager.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace ads = platform::ads;

void inizializza_pubblicita::on_created() {
    platform::log::write("ads initialiser: start");
    ads::initialize(app_key, {ads::AdUnit::interstitial, ads::AdUnit::banner});
    object().set_survives_scene_load(true);
}

// One unit is a pixel at 160 dpi, so 320 dpi gives 100 pixels. A density of 0 gives 0, which
// BannerAdLoadedEvent reads as no usable height.
float gestore_pubblicita::altezza_banner(float dpi) {
    return dpi / 160.0f * 50.0f;
}

void gestore_pubblicita::distruggi_banner() {
    platform::log::write("Banner hide");
    ads::hide_banner();
}

void gestore_pubblicita::on_start() {
    platform::log::write("ads manager: start");
    // The routine waits 3 s before it asks for the banner, so the handlers below are in their
    // lists by the time its load event can arrive.
    start_routine(call_banner());
    ads::Events& e = ads::events();
    loaded_ = e.banner_loaded.add([this] { BannerAdLoadedEvent(); });
    load_failed_ = e.banner_load_failed.add([this](int c) { BannerAdLoadFailedEvent(c); });
    ready_ = e.interstitial_ready.add([this] { InterstitialAdReadyEvent(); });
    interstitial_failed_ =
        e.interstitial_load_failed.add([this](int c) { InterstitialAdLoadFailedEvent(c); });
    shown_ = e.interstitial_shown.add([this] { InterstitialAdShowSucceededEvent(); });
    show_failed_ =
        e.interstitial_show_failed.add([this](int c) { InterstitialAdShowFailedEvent(c); });
    clicked_ = e.interstitial_clicked.add([this] { InterstitialAdClickedEvent(); });
    opened_ = e.interstitial_opened.add([this] { InterstitialAdOpenedEvent(); });
    closed_ = e.interstitial_closed.add([this] { InterstitialAdClosedEvent(); });
}

// The handlers capture `this` and the event lists belong to the service, so an entry left behind
// would call a destroyed object. Each id must go back to the list that issued it; a handler added
// in on_start needs its removal here.
void gestore_pubblicita::on_destroyed() {
    ads::Events& e = ads::events();
    e.banner_loaded.remove(loaded_);
    e.banner_load_failed.remove(load_failed_);
    e.interstitial_ready.remove(ready_);
    e.interstitial_load_failed.remove(interstitial_failed_);
    e.interstitial_shown.remove(shown_);
    e.interstitial_show_failed.remove(show_failed_);
    e.interstitial_clicked.remove(clicked_);
    e.interstitial_opened.remove(opened_);
    e.interstitial_closed.remove(closed_);
}

void gestore_pubblicita::on_application_pause(bool paused) {
    ads::set_paused(paused);
}

platform::Routine gestore_pubblicita::call_banner() {
    co_await platform::wait_seconds(3);
    ads::load_banner(ads::BannerSize::standard, ads::BannerPosition::top);
    ads::display_banner();
}

void gestore_pubblicita::BannerAdLoadedEvent() {
    // Without an engine the density counts as 0, so the height is logged as 0 and the panels stay
    // as they are.
    const float dpi = engine() != nullptr ? engine()->backend().dots_per_inch() : 0.0f;
    const float altezza = altezza_banner(dpi);
    std::ostringstream riga;
    riga << "BannerAdLoadedEvent ok height: " << altezza;
    platform::log::write(riga.str());
    if (altezza > 0 && NetworkManager::instance != nullptr)
        NetworkManager::instance->adatta_al_banner(altezza, 1);
}

void gestore_pubblicita::BannerAdLoadFailedEvent(int error) {
    platform::log::write("BannerAdLoadedEvent failed: " + std::to_string(error));
}

void gestore_pubblicita::InterstitialAdReadyEvent() {
    platform::log::write("InterstitialAdReadyEvent: ");
}

void gestore_pubblicita::InterstitialAdLoadFailedEvent(int error) {
    platform::log::write("InterstitialAdLoadFailedEvent: " + std::to_string(error));
}

void gestore_pubblicita::InterstitialAdShowSucceededEvent() {
    platform::log::write("InterstitialAdShowSucceededEvent: ");
}

void gestore_pubblicita::InterstitialAdShowFailedEvent(int error) {
    platform::log::write("InterstitialAdShowFailedEvent: " + std::to_string(error));
}

void gestore_pubblicita::InterstitialAdClickedEvent() {
    platform::log::write("InterstitialAdClickedEvent: ");
}
