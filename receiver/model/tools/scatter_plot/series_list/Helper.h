#pragma once

#include "receiver/model/tools/scatter_plot/series_list/IHelper.h"

#include <QColor>

#include <array>

namespace receiver::model::tools::scatter_plot::series_list {

// The solution table: no solution black, standalone red, DGPS brown, float
// yellow, fix green (light green when selected), other grey.
class Helper : public IHelper
{
public:
    static QColor const yellow;

    Helper();

    data::tools::Solution::enum_t solution(QColor const& color) const override;
    QColor color(data::tools::Solution::enum_t solution) const override;
    QString text(data::tools::Solution::enum_t solution) const override;
    QString text(QColor const& color) const override;
    QColor selectedColor(data::tools::Solution::enum_t solution) const override;

private:
    struct Entry
    {
        data::tools::Solution::enum_t solution;
        QColor color;
        QColor selected;
    };

    Entry const* find(data::tools::Solution::enum_t solution) const;
    Entry const* find(QColor const& color) const;

    std::array<Entry, 6> const m_table;
};

} // namespace receiver::model::tools::scatter_plot::series_list
