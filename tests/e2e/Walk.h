#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QQuickWindow;

namespace e2e {

// A user's walk through the program's window, run inside the program: step
// by step, each step acts once (retried until what it acts on is there) and
// then waits until the window shows its outcome. Reports on standard error
// "e2e step=<name>" for each step done, and ends the program with 0 after
// the last; a step that does not finish within its time reports
// "e2e stuck=<name>", the page shown, whether a popup is open and what the
// window shows, and ends it with 2. A step's time is the walk's own: its
// polls, one each 100 ms of a free event loop. A program kept waiting for a
// processor on a loaded machine, or busy making a page, stretches the step
// instead of cutting it short; one that stops answering altogether is
// stopped from outside, by the bound on its whole run. After
// the last step it reports "e2e fonts=<families>" of the texts shown. With
// `hold` the program goes on after the last step, left alone.
class Walk : public QObject
{
public:
    struct Step
    {
        QString name;
        // Does the step's action; false while it cannot yet.
        std::function<bool(QQuickWindow&)> act;
        // Whether the outcome is there.
        std::function<bool(QQuickWindow&)> done;
        // In the walk's own time (see above): a loaded machine stretches it
        // already, so it stays what a free machine needs with a margin.
        int timeoutMs = 15000;
        // When more than 0: the action again after that long without the
        // outcome (a click that a closing popup took).
        int retryMs = 0;
    };

    Walk(QList<Step> steps, QObject* parent, bool hold = false);

private:
    void poll();
    void finish(int code);

    QList<Step> const steps_;
    bool const hold_;
    int at_ = 0;
    // The polls made within the current step.
    int polls_ = 0;
    bool acted_ = false;
    bool fontsTold_ = false;
    QTimer timer_;
    QElapsedTimer acting_;
};

} // namespace e2e
