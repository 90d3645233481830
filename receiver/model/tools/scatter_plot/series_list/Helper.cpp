/*
 * Translates between solution kinds, their colours and their texts over one constant table of six
 * rows. Each public getter goes through one of the two find() overloads and, when no row matches,
 * writes a debug line and returns a fallback: black for a colour, the Other kind or its text
 * otherwise.
 */
#include "receiver/model/tools/scatter_plot/series_list/Helper.h"

#include <QCoreApplication>
#include <QDebug>

namespace receiver::model::tools::scatter_plot::series_list {

using data::tools::Solution;

// The constructor copies this value into the table, so it must be initialised before the first
// Helper is built.
QColor const Helper::yellow = QColor(0xff, 0xbb, 0x00);

namespace {

QString other()
{
    return Solution::string(Solution::Other)();
}

} // namespace

Helper::Helper()
    : m_table{{
          {Solution::NoSolution, QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00)},
          {Solution::Standalone, QColor(0xff, 0x00, 0x00), QColor(0xff, 0x00, 0x00)},
          {Solution::Dgps, QColor(0xa5, 0x2a, 0x2a), QColor(0xa5, 0x2a, 0x2a)},
          {Solution::Float, yellow, yellow},
          {Solution::Fix, QColor(0x00, 0x80, 0x00), QColor(0x90, 0xee, 0x90)},
          {Solution::Other, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
      }}
{}

Helper::Entry const* Helper::find(Solution::enum_t solution) const
{
    for (auto const& entry : m_table) {
        if (entry.solution == solution)
            return &entry;
    }
    return nullptr;
}

// Searches the normal colours, not the selected ones: 0x90ee90, a selected fix, finds no row.
// rgba() includes alpha, so a half-transparent red finds none either.
Helper::Entry const* Helper::find(QColor const& color) const
{
    for (auto const& entry : m_table) {
        if (entry.color.rgba() == color.rgba())
            return &entry;
    }
    return nullptr;
}

Solution::enum_t Helper::solution(QColor const& color) const
{
    if (auto const* entry = find(color))
        return entry->solution;
    qDebug() << "no solution of colour" << color.name(QColor::HexArgb);
    return Solution::Other;
}

QColor Helper::color(Solution::enum_t solution) const
{
    if (auto const* entry = find(solution))
        return entry->color;
    qDebug() << "no colour of solution" << int(solution);
    // Black is also the colour of NoSolution, so passing this fallback to solution() gives
    // NoSolution, not Other.
    return QColor(0, 0, 0);
}

QString Helper::text(Solution::enum_t solution) const
{
    if (find(solution) != nullptr)
        return Solution::string(solution)();
    qDebug() << "no text of solution" << int(solution);
    return other();
}

QString Helper::text(QColor const& color) const
{
    if (auto const* entry = find(color))
        return Solution::string(entry->solution)();
    qDebug() << "no text of colour" << color.name(QColor::HexArgb);
    return other();
}

QColor Helper::selectedColor(Solution::enum_t solution) const
{
    if (auto const* entry = find(solution))
        return entry->selected;
    qDebug() << "no selected colour of solution" << int(solution);
    return QColor(0, 0, 0);
}

} // namespace receiver::model::tools::scatter_plot::series_list
