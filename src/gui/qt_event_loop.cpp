#include "gui/qt_event_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <exception>
#include <utility>

namespace voz::gui {

QtEventLoop::QtEventLoop(QObject* parent) : QObject(parent) {}

std::function<void()> QtEventLoop::guarded(std::function<void()> action) {
    return [this, action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& e) {
            if (onError)
                onError(e.what());
            else
                qWarning("%s", e.what());
        }
    };
}

void QtEventLoop::post(std::function<void()> task) {
    QMetaObject::invokeMethod(this, guarded(std::move(task)), Qt::QueuedConnection);
}

EventLoop::TimerId QtEventLoop::startTimer(std::uint32_t intervalMs, std::function<void()> onTick) {
    auto* timer = new QTimer(this);
    // The engine's waits are as short as 100 ms; a coarse timer could stretch them.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(static_cast<int>(intervalMs));
    connect(timer, &QTimer::timeout, this, guarded(std::move(onTick)));
    timer->start();
    const TimerId id = nextId_++;
    timers_[id] = timer;
    return id;
}

void QtEventLoop::stopTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The timer may be the one whose tick is running now: delete it only afterwards.
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

void QtEventLoop::processPendingEvents() {
    QCoreApplication::processEvents();
}

Clock& QtEventLoop::clock() {
    return SystemClock::instance();
}

}  // namespace voz::gui
