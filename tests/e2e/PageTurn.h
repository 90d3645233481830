#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <atomic>

class QQuickWindow;

namespace e2e {

// For measurements of the running program: shows a page through its
// tool-bar button, as a user's click does, and reports on standard error
// "e2e page time=<Name> <ms>": the time from the click to the first frame on
// the screen that was drawn with the page current and visible. A page it
// cannot turn to (no such page, no button, a popup in the way) is reported
// as "e2e stuck=page <Name>".
class PageTurn : public QObject
{
public:
    explicit PageTurn(QObject* parent);

    // `name` is one of `Enums.LastActivePage` ("Terminal").
    void to(QString const& name);

private:
    enum class State { Idle, Waiting, Current };

    // On the window's thread before each frame is synchronised: whether the
    // page is up in what that frame draws.
    void animated();
    // On the thread that swaps the frames.
    void swapped();

    QPointer<QQuickWindow> m_window;
    QString m_name;
    int m_page = -1;
    QElapsedTimer m_clock;
    std::atomic<State> m_state{State::Idle};
};

} // namespace e2e
