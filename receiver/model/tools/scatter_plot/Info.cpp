/*
 * Stores the texts of a selected point and signals every write, even one that repeats the old
 * value.
 */
#include "receiver/model/tools/scatter_plot/Info.h"

namespace receiver::model::tools::scatter_plot {

void Info::setSelection(bool value)
{
    // Stored before the signal, because listeners read the new value through the getter.
    m_selection = value;
    emit selectionChanged();
}

void Info::setLat(QString const& value)
{
    m_lat = value;
    emit latChanged();
}

void Info::setLon(QString const& value)
{
    m_lon = value;
    emit lonChanged();
}

void Info::setHgt(QString const& value)
{
    m_hgt = value;
    emit hgtChanged();
}

void Info::setSol(QString const& value)
{
    m_sol = value;
    emit solChanged();
}

void Info::setTime(QString const& value)
{
    m_time = value;
    emit timeChanged();
}

} // namespace receiver::model::tools::scatter_plot
