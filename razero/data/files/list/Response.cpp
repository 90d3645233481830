/*
 * Turns the receiver's list answer into rows of text and answers queries on them by row or by
 * name. parse() appends, so clear() has to come before a fresh list, or the new rows follow the
 * old ones. Sizes and dates stay raw text and are converted at each query. Sorting reorders m_rows
 * itself, so a row number holds only until the rows are next sorted or parsed.
 */
#include "razero/data/files/list/Response.h"

#include "utils/Format.h"
#include "utils/Items.h"
#include "utils/View.h"
#include "utils/sort/Num.h"

#include <QDateTime>
#include <QDebug>
#include <QTimeZone>

#include <algorithm>

namespace razero::data::files::list {

namespace {

// Text that does not read as a number counts as 0 bytes, both for display and for sorting.
qint64 bytes(QString const& text)
{
    QByteArray const latin1 = text.toLatin1();
    return utils::Format::toLongLong(latin1).value_or(0);
}

} // namespace

void Response::parse(QByteArray const& body)
{
    m_listed = true;
    for (QByteArrayView const line : utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts)) {
        QList<QByteArrayView> const fields = utils::View::split(line, ',');
        if (fields.size() == 3) {
            Row row;
            row.insert(Name, QString::fromLatin1(fields.at(0)));
            row.insert(Size, QString::fromLatin1(fields.at(1)));
            row.insert(Date, QString::fromLatin1(fields.at(2)));
            // The position is kept as a row value because sorting moves the rows; sort(-1) needs
            // it to restore the answer's order.
            row.insert(Position, QString::number(m_rows.size()));
            m_rows.append(row);
        } else if (fields.size() == 1 && line.startsWith("and ") && line.size() >= 5) {
            // For "and 12 more" the rest is "12 more"; the space at index 2 ends the number, so
            // m_more becomes 12.
            QByteArrayView const rest = line.sliced(4);
            qsizetype const space = rest.indexOf(' ');
            if (space < 0)
                continue;
            if (std::optional<long long> const more = utils::Format::toInt(rest.first(space)))
                m_more = *more;
        }
    }
    if (m_sortedColumn != -1)
        sortRows();
}

void Response::clear()
{
    m_rows.clear();
    m_more = 0;
    m_listed = false;
}

bool Response::final()
{
    return true;
}

qint64 Response::count() const
{
    return m_rows.size();
}

qint64 Response::total() const
{
    // Three rows and 12 counted files give 15; a parsed list without files gives 0, not -1.
    return m_listed ? count() + m_more : -1;
}

QString Response::name(qint64 row) const
{
    return value(row, Name);
}

QString Response::size(qint64 row) const
{
    return utils::Format::fileSize(bytes(value(row, Size)));
}

QString Response::date(qint64 row) const
{
    QString const text = value(row, Date);
    // Taken as UTC and shown in UTC: the wall time stays as the receiver wrote it.
    QDate const day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    QTime const time = QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss"));
    // "2024-03-05 07:08:09" has 19 characters, with the separator at index 10. The length is
    // tested first, which keeps at(10) inside the text.
    if (text.size() != 19 || text.at(10) != u' ' || !day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, QTimeZone::utc()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Among duplicate names the first in the current order wins, so a sort can change the result.
qint64 Response::size(QStringView name) const
{
    for (Row const& row : m_rows) {
        if (row.value(Name) == name)
            return bytes(row.value(Size));
    }
    return -1;
}

bool Response::exist(QStringView name) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [name](Row const& row) { return row.value(Name) == name; });
}

void Response::sort(qint64 column)
{
    if (column == -1) {
        if (m_sortedColumn == -1)
            return;
        m_sortedColumn = -1;
        sortRows();
        return;
    }
    // From the initial state sort(0) runs with m_ascending false, a second sort(0) with true, and
    // sort(1) then keeps true.
    if (column == m_sortedColumn)
        m_ascending = !m_ascending;
    else
        m_sortedColumn = column;
    sortRows();
}

void Response::initSort(qint64 column, bool ascending)
{
    m_sortedColumn = column;
    m_ascending = ascending;
}

qint64 Response::sortedColumn() const
{
    return m_sortedColumn;
}

bool Response::ascending() const
{
    return m_ascending;
}

QByteArrayList Response::names() const
{
    QByteArrayList names;
    names.reserve(m_rows.size());
    for (Row const& row : m_rows)
        names.append(row.value(Name).toLatin1());
    return names;
}

QString Response::value(qint64 row, qint64 column) const
{
    return utils::Items::value(row, m_rows, &Row::value, column, QString());
}

void Response::sortRows()
{
    bool const asc = m_ascending;
    switch (m_sortedColumn) {
    // The answer's order has one direction, so m_ascending plays no part here.
    case Position:
        std::stable_sort(m_rows.begin(), m_rows.end(), [](Row const& a, Row const& b) {
            return a.value(Position).toLongLong() < b.value(Position).toLongLong();
        });
        return;
    case Name:
    case Date: {
        qint64 const key = m_sortedColumn;
        std::stable_sort(m_rows.begin(), m_rows.end(), [key, asc](Row const& a, Row const& b) {
            return utils::sort::Num::pred(a.value(key), b.value(key), asc);
        });
        return;
    }
    case Size:
        std::stable_sort(m_rows.begin(), m_rows.end(), [asc](Row const& a, Row const& b) {
            qint64 const sa = bytes(a.value(Size));
            qint64 const sb = bytes(b.value(Size));
            // The comparison is swapped, not negated: equal sizes must give false in both
            // directions, as std::stable_sort requires.
            return asc ? sa < sb : sa > sb;
        });
        return;
    default:
        qDebug() << "file list: no such column to sort by" << m_sortedColumn;
        return;
    }
}

} // namespace razero::data::files::list
