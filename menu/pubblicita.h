#pragma once
// The app's two components on the advertising service.
//
// inizializza_pubblicita initialises the service with the app's key and its
// ad units (interstitial, then banner) when its object is created, then
// keeps that object through scene changes. The menu scene makes one when
// none survives from an earlier load.
//
// gestore_pubblicita lives in the menu scene, one per load: 3 s after it
// starts it asks for the banner at the top of the screen and displays it;
// when the banner has loaded, the menu's panels are fitted under it. It
// hands the app's pause to the service and logs the service's other events.
// The table scene hides the banner through distruggi_banner when it starts.
#include <string>

#include "platform/component.h"
#include "platform/listeners.h"
#include "platform/routine.h"

class inizializza_pubblicita : public platform::Component {
  public:
    std::string app_key;

  protected:
    void on_created() override;
};

class gestore_pubblicita : public platform::Component {
  public:
    gestore_pubblicita() = default;
    gestore_pubblicita(const gestore_pubblicita&) = delete;

    // The banner's height in pixels on a screen of `dpi` dots per inch:
    // dpi / 160 x 50.
    static float altezza_banner(float dpi);
    static void distruggi_banner();

    platform::Routine call_banner();

    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(int error);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(int error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(int error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent() {}
    void InterstitialAdClosedEvent() {}

  protected:
    void on_start() override;
    void on_destroyed() override;
    void on_application_pause(bool paused) override;

  private:
    // The handlers registered with the service, taken off with the wrapper.
    platform::ListenerList<>::Id loaded_ = 0, ready_ = 0, shown_ = 0, clicked_ = 0, opened_ = 0,
                                 closed_ = 0;
    platform::ListenerList<int>::Id load_failed_ = 0, interstitial_failed_ = 0, show_failed_ = 0;
};
