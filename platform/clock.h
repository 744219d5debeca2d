#pragma once
// Time as the game sees it. The game clock advances by a fixed step per frame
// (time = frame count x step), so a seeded match replays the same way on every
// machine and a test can run a whole hand's waits in milliseconds. Real time
// since start-up and the date clock are separate.
#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
  public:
    explicit Clock(double step_seconds = 1.0 / 60.0);

    std::int64_t frame() const { return frame_; }
    double time() const { return time_of(frame_); }
    double time_of(std::int64_t frame) const { return static_cast<double>(frame) * step_; }
    // The duration of every frame: the fixed step.
    double delta_time() const { return step_; }
    double step() const { return step_; }

    // The first frame whose time has reached t (a tiny tolerance absorbs the
    // rounding of t, so 0.5 s is frame 30 and not 31).
    std::int64_t first_frame_at(double t) const;

    // Real seconds since the clock was made (or the source the tests set).
    double real_time_since_startup() const;
    void set_real_time_source(std::function<double()> seconds_since_startup);

    // Only the engine's frame loop advances the clock, by one frame or, over
    // frames in which nothing is due, to the frame before the next one due.
    void advance() { ++frame_; }
    void skip_to(std::int64_t frame) {
        if (frame > frame_) frame_ = frame;
    }

  private:
    std::int64_t frame_ = 0;
    double step_;
    std::chrono::steady_clock::time_point started_;
    std::function<double()> real_source_;
};

// Calendar fields in local time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
};

// The one date clock of the process: the system's, unless a test sets it.
namespace date_clock {
using TimePoint = std::chrono::system_clock::time_point;

TimePoint now();
std::int64_t unix_seconds();
LocalDateTime local_now();
LocalDateTime to_local(TimePoint t);

// Tests: freeze "now" at t (it stays there until advanced or reset), and fix
// the local time's offset from UTC so results do not depend on the machine.
void set_now(TimePoint t);
void advance(std::chrono::system_clock::duration by);
void set_utc_offset_minutes(int minutes);
// Back to the system's time and time zone.
void reset();
}  // namespace date_clock

}  // namespace platform
