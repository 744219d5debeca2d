#pragma once
// The advertising service: a top banner and interstitials. This build has no
// ad network; the stand-in logs every request and never has an interstitial
// ready, which is how the game behaves when no ad could be loaded.
namespace platform::ads {

// Hides the top banner ("Banner hide" in the debug log).
void distruggi_banner();
// Asks for an interstitial to be loaded.
void load_interstitial();
bool interstitial_loaded();
// Shows the loaded interstitial; false (and a log line) when none is loaded.
bool show_interstitial();

}  // namespace platform::ads
