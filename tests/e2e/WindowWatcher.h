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
// 2 after `timeoutMs` without it.
class WindowWatcher : public QObject
{
public:
    struct Plan
    {
        QStringList expected;
        QString screenshot;
        bool russian = false;
        int timeoutMs = 30000;
    };

    WindowWatcher(Plan plan, QObject* parent);

    // The plan the test hands to the program through the environment.
    static Plan fromEnvironment();

private:
    enum class Step { Device, Language, Done };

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
    void finish(int code);

    Plan const plan_;
    Step step_ = Step::Device;
    QTimer timer_;
    QElapsedTimer clock_;
};

} // namespace e2e
