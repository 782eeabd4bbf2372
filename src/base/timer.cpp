/*
 * Wraps one loop timer id: scheduling first stops the timer already running, and the destructor
 * stops it too, so the loop is not left holding a callback into a destroyed Timer.
 */
#include "base/timer.h"

namespace voz {

Timer::Timer(EventLoop& loop, std::uint32_t intervalMs, bool enabled)
    : loop_(loop), interval_(intervalMs) {
    // enabled_ starts false, so passing true counts as a change and schedules.
    setEnabled(enabled);
}

Timer::~Timer() {
    unschedule();
}

void Timer::setInterval(std::uint32_t ms) {
    interval_ = ms;
    if (enabled_) schedule();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on)
        schedule();
    else
        unschedule();
}

void Timer::restart() {
    if (enabled_) schedule();
}

void Timer::schedule() {
    unschedule();
    // A zero interval never fires, as with a system timer.
    if (interval_ == 0) return;
    id_ = loop_.startTimer(interval_, [this] { OnTimer(); });
}

void Timer::unschedule() {
    // Id 0 stands for no loop timer.
    if (id_ != 0) loop_.stopTimer(id_);
    id_ = 0;
}

}  // namespace voz
