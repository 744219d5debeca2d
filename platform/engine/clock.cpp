/*
 * Derives game time from a frame count and keeps it apart from real time and the calendar. The
 * date functions share two process-wide overrides, a frozen moment and a fixed UTC offset, which
 * stay in force until reset clears both.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace platform {

// A step of zero or less falls back to 1/60, so the division in first_frame_at has a positive
// divisor.
Clock::Clock(double step_seconds)
    : step_(step_seconds > 0 ? step_seconds : 1.0 / 60.0),
      started_(std::chrono::steady_clock::now()) {}

std::int64_t Clock::first_frame_at(double t) const {
    // Due times are sums of decimal seconds; without the tolerance 0.5 s
    // would land one frame late on the rounding of 0.5 / (1/60).
    return static_cast<std::int64_t>(std::ceil(t / step_ - 1e-6));
}

double Clock::real_time_since_startup() const {
    if (real_source_) return real_source_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void Clock::set_real_time_source(std::function<double()> seconds_since_startup) {
    real_source_ = std::move(seconds_since_startup);
}

namespace date_clock {
namespace {
std::optional<TimePoint> fixed_now;
std::optional<int> fixed_offset_minutes;

LocalDateTime fields_of(const std::tm& tm) {
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                         tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}
}  // namespace

TimePoint now() {
    return fixed_now ? *fixed_now : std::chrono::system_clock::now();
}

std::int64_t unix_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

LocalDateTime to_local(TimePoint t) {
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    if (fixed_offset_minutes) {
        // The offset is added first and the sum read as UTC: with 120 minutes, 23:30 UTC comes out
        // as 01:30 on the next day.
        secs += static_cast<std::time_t>(*fixed_offset_minutes) * 60;
        gmtime_r(&secs, &tm);
    } else {
        localtime_r(&secs, &tm);
    }
    return fields_of(tm);
}

LocalDateTime local_now() {
    return to_local(now());
}

void set_now(TimePoint t) {
    fixed_now = t;
}

void advance(std::chrono::system_clock::duration by) {
    // Built on now(), so advancing a running clock also freezes it, at the current time plus the
    // step.
    fixed_now = now() + by;
}

void set_utc_offset_minutes(int minutes) {
    fixed_offset_minutes = minutes;
}

void reset() {
    fixed_now.reset();
    fixed_offset_minutes.reset();
}
}  // namespace date_clock

}  // namespace platform
