#pragma once
// The advertising service: a top banner and interstitials from an ad
// network, initialised with the app's key. A desktop has no ad network; this
// stand-in logs every call and answers as a network that always has an ad:
// - A banner asked for loads in `load_seconds` of game time (the banner
//   loaded event). Once loaded and displayed it is drawn as an empty strip
//   across the top (or bottom) of the screen, over everything, of the
//   standard banner's 50 density-independent pixels: the logical screen's
//   dots per inch / 160 x 50 (none at 0 dots per inch). It stays until
//   hidden, also through a change of scene. A hide drops a display asked for
//   earlier: a banner that finishes loading after its hide stays hidden.
// - An interstitial asked for is ready `load_seconds` later (the ready
//   event). Shown, it draws nothing and tells shown, opened and closed at
//   once; each load gives one show.
// The events are told on the main thread, in the frame in which they happen.
// Loads made with no engine running finish at once.
#include <string_view>
#include <vector>

#include "platform/listeners.h"

namespace platform::ads {

enum class AdUnit { interstitial, banner };
enum class BannerSize { standard };  // 320 x 50 density-independent pixels
enum class BannerPosition { top, bottom };

inline constexpr double load_seconds = 0.5;

// The service's events; the three failures carry the network's error code.
struct Events {
    ListenerList<> banner_loaded;
    ListenerList<int> banner_load_failed;
    ListenerList<> interstitial_ready;
    ListenerList<int> interstitial_load_failed;
    ListenerList<> interstitial_shown;
    ListenerList<int> interstitial_show_failed;
    ListenerList<> interstitial_clicked;
    ListenerList<> interstitial_opened;
    ListenerList<> interstitial_closed;
};
Events& events();

// Every call initialises the service again (the key is logged by its length
// only).
void initialize(std::string_view app_key, const std::vector<AdUnit>& units);
bool initialized();
int initializations();

void load_banner(BannerSize size, BannerPosition position);
void display_banner();
void hide_banner();
// The table's hide when no menu is there to do it: "Banner hide", then hide.
void distruggi_banner();
// The strip is on screen, and how high it is drawn.
bool banner_shown();
float banner_height();

// The app's pause state (true when pausing), handed to the network.
void set_paused(bool paused);
bool paused();

void load_interstitial();
bool interstitial_loaded();
// Shows the loaded interstitial; false (and a log line) when none is loaded.
bool show_interstitial();

// The loads and shows of the next calls fail with these error codes (0: they
// succeed), until set again; for the failure paths of the callers.
struct Failures {
    int banner_load = 0;
    int interstitial_load = 0;
    int interstitial_show = 0;
};
void set_failures(Failures failures);

}  // namespace platform::ads
