/*
 * An event filter on the application object raises the count before the receiver handles the
 * event.
 */
#include "kit/peer/EventCount.h"

#include <QCoreApplication>

namespace kit::peer {

EventCount::EventCount()
{
    if (QCoreApplication* const application = QCoreApplication::instance())
        application->installEventFilter(this);
}

EventCount::~EventCount()
{
    // The application may already be gone here, which leaves nothing to detach from.
    if (QCoreApplication* const application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool EventCount::eventFilter(QObject* watched, QEvent* event)
{
    ++m_count;
    return QObject::eventFilter(watched, event);
}

} // namespace kit::peer
