#pragma once

#include <QObject>
#include <map>
#include <string>

#include "base/event_loop.h"

class QTimer;

namespace voz::gui {

// The event-loop seam on Qt's own loop: posted tasks are queued calls on the thread that
// created this object (the GUI thread), timers are QTimers.
class QtEventLoop final : public QObject, public EventLoop {
    Q_OBJECT
  public:
    explicit QtEventLoop(QObject* parent = nullptr);

    void post(std::function<void()> task) override;
    TimerId startTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void stopTimer(TimerId id) override;
    void processPendingEvents() override;
    Clock& clock() override;

    // Told of a failure that a task or a tick let out, instead of ending the application.
    std::function<void(const std::string& message)> onError;

  private:
    std::function<void()> guarded(std::function<void()> action);

    std::map<TimerId, QTimer*> timers_;
    TimerId nextId_ = 1;
};

}  // namespace voz::gui
