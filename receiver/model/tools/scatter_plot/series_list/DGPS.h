/*
 * Binds the Dgps solution kind to a Series, so that the caller supplies just the colours, the name
 * and the parent; everything else is inherited.
 */
#pragma once

#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

// The series of the differential fixes.
class DGPS : public Series
{
    Q_OBJECT

public:
    DGPS(QColor const& color, QColor const& selected, QString const& name, QObject* parent)
        : Series(data::tools::Solution::Dgps, color, selected, name, parent)
    {}
};

} // namespace receiver::model::tools::scatter_plot::series_list
