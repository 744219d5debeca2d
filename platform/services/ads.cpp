#include "platform/ads.h"

#include "platform/log.h"

namespace platform::ads {

void distruggi_banner() {
    log::write("Banner hide");
}

void load_interstitial() {
    log::write("ads: interstitial requested (no ad network in this build)");
}

bool interstitial_loaded() {
    return false;
}

bool show_interstitial() {
    log::write("ads: no interstitial loaded");
    return false;
}

}  // namespace platform::ads
