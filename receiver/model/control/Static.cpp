/*
 * Serves name and value from the data object and announces only those its change flags report.
 */
#include "receiver/model/control/Static.h"

namespace receiver::model::control {

QString Static::name() const
{
    return m_data.data().name();
}

QString Static::value() const
{
    return m_data.data().value();
}

void Static::dataUpdated()
{
    // While idle() clears the data the change is announced once, afterwards.
    if (!m_clearing)
        notifyChanges();
}

void Static::errorOccured()
{
}

void Static::onIdle()
{
    // clear() may call dataUpdated() before it returns; the flag mutes that call. It is lowered
    // again before the announcement, so later reads are announced as usual.
    m_clearing = true;
    m_data.clear();
    m_clearing = false;
    notifyChanges();
}

void Static::notifyChanges()
{
    auto const& text = m_data.data();
    if (text.nameChanged())
        emit nameChanged();
    if (text.valueChanged())
        emit valueChanged();
}

} // namespace receiver::model::control
