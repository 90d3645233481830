#pragma once

#include <QObject>

#include <atomic>

namespace e2e {

// Reports on standard error "e2e window=<ms>": the time from the start of
// the process to the first frame of its first window on the screen.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QObject* parent);

    // Milliseconds since the process started, to the kernel's tick.
    static qint64 sinceProcessStart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool watching_ = true;
    // The frame may be swapped on the render thread.
    std::atomic<bool> reported_{false};
};

} // namespace e2e
