/*
 * Offers the two hemispheres of a coordinate as a pair of texts and an index. setIndex() carries a
 * choice into the coordinate object, and onUpdate() takes the index back from it.
 */
#include "receiver/model/control/position/Direction.h"

namespace receiver::model::control::position {

QString Direction::name() const
{
    return QObject::tr("Direction");
}

QStringList Direction::values() const
{
    return m_latitude ? QStringList{ QObject::tr("N"), QObject::tr("S") } : QStringList{ QObject::tr("E"), QObject::tr("W") };
}

QStringList Direction::aliases() const
{
    return m_latitude ? QStringList{ QObject::tr("North"), QObject::tr("South") } : QStringList{ QObject::tr("East"), QObject::tr("West") };
}

int Direction::index() const
{
    return m_index;
}

void Direction::setIndex(int index)
{
    // Only the two hemispheres exist; any other index is ignored.
    if (index != 0 && index != 1)
        return;
    // Index 1 on a longitude passes false, for west. The coordinate is set before the signals, so
    // their listeners find it up to date.
    m_geo.setHemi(index == 0);
    m_index = index;
    emit indexChanged();
    emit directionChanged();
}

void Direction::onUpdate()
{
    emit valuesChanged();
    emit aliasesChanged();
    // No directionChanged follows here; that signal marks a choice made through setIndex().
    m_index = m_geo.ne() ? 0 : 1;
    emit indexChanged();
    emit nameChanged();
}

} // namespace receiver::model::control::position
