#pragma once

#include <QObject>

namespace kit::peer {

// Counts the events the application hands to the objects of its main
// thread (a timer running out, a queued call, bytes to read) from the
// count's making on. What the program does in one call while it handles an
// event happens at one count: a line sent and a text shown at the same
// count came from the same event. (An event sent from inside that call
// counts as one more.)
class EventCount : public QObject
{
public:
    EventCount();
    ~EventCount() override;

    EventCount(EventCount const&) = delete;
    EventCount& operator=(EventCount const&) = delete;

    int current() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};

} // namespace kit::peer
