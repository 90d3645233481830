#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace e2e {

// Watches the program's own window from inside the program. It waits until
// every text of `expected` is shown, reports the window, saves a screenshot,
// then (with `russian`) opens the menu page and chooses Russian the way a
// user does, and waits for the Russian texts. It reports on standard error
// as "e2e <what>=<value>" lines and ends the program: 0 when all was seen,
// 2 after `timeoutMs` without it. That time is the watcher's own, its polls,
// one each 100 ms of a free event loop: a program kept waiting for a
// processor on a loaded machine stretches it instead of cutting it short.
// With `settleMs` it looks again that long
// after all was seen (what the status line says by then); with `crash` it
// ends the program by a segmentation fault instead, for the crash report.
class WindowWatcher : public QObject
{
public:
    struct Plan
    {
        QStringList expected;
        QString screenshot;
        bool russian = false;
        int timeoutMs = 60000;
        int settleMs = 0;
        bool crash = false;
        // Texts that must show whole once the expected texts are shown.
        QStringList fit;
    };

    WindowWatcher(Plan plan, QObject* parent);

    // The plan the test hands to the program through the environment.
    static Plan fromEnvironment();

private:
    enum class Step { Device, Settle, Language, Done };

    void poll();
    QQuickWindow* window() const;
    // The texts shown now: of every visible item that has a non-empty text.
    QStringList shownTexts(QQuickWindow& window) const;
    bool showsAll(QQuickWindow& window, QStringList const& texts) const;
    // The pages of the tool-bar buttons, left to right.
    QString pageButtons(QQuickWindow& window) const;
    // The first visible item that `matches`.
    QQuickItem* find(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches) const;
    void click(QQuickWindow& window, QQuickItem& item);
    // "ok" when an item shows text whole (one line, nothing elided, inside
    // its box), else "cut <content size> in <box size>", or "missing".
    QString fits(QQuickWindow& window, QString const& text) const;
    // The status line: "error:<text>" or "message:<text>".
    QString statusLine(QQuickWindow& window) const;
    // After the device step: on to the language, or the end.
    void afterDevice();
    void finish(int code);

    Plan const plan_;
    Step step_ = Step::Device;
    QTimer timer_;
    // The polls made so far.
    int polls_ = 0;
    QElapsedTimer settle_;
};

} // namespace e2e
