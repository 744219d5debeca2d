#pragma once
// What the start-up benchmark reads from the game (bench/startup): with
// BURRACO_STARTUP_REPORT=FILE the game appends to FILE the moment its first
// frame is drawn and its peak memory then; with BURRACO_QUIT_AFTER=SECONDS as
// well, it ends that long after the first frame, appending its peak memory
// at the end. Without them it does nothing.
#include <chrono>
#include <string>

namespace platform {
class Engine;
class WindowBackend;
}  // namespace platform

class startup_report {
  public:
    startup_report();
    // After every frame of the game's loop.
    void after_frame(const platform::WindowBackend& window, platform::Engine& engine);

  private:
    void append(const std::string& line) const;

    std::string file_;
    double quit_after_ = -1;
    bool first_seen_ = false;
    std::chrono::steady_clock::time_point first_at_;
};
