/*
 * Turns the receiver's table of message outputs into a flat list of rows and serves them by index.
 * parse() splits the body into lines, has getMsgs() check the name line, and lets fillData() pair
 * the periods of each port with those names. Too few lines or a wrong name line rejects the whole
 * answer, while a wrong port line costs only itself. parse() appends, so rows of earlier answers
 * stay until clear() is called.
 */
#include "razero/data/ports/Response.h"

#include "razero/data/ports/Names.h"
#include "razero/data/ports/response/Error.h"
#include "utils/Items.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::ports {

Response::Response()
    : Response(false)
{
}

Response::Response(bool quiet)
    : m_error(std::make_unique<response::Error>(quiet))
{
}

Response::~Response() = default;

void Response::parse(QByteArray const& body)
{
    // Set first, so that both early returns leave the answer marked as unreadable.
    m_readable = false;
    auto const lines = getList(body);
    if (!lines) {
        m_error->debug(body);
        return;
    }
    auto const names = getMsgs(lines->front());
    if (!names) {
        m_error->debug(body);
        return;
    }
    m_readable = true;
    fillData(*lines, *names);
}

void Response::clear()
{
    m_rows.clear();
}

qint64 Response::count() const
{
    return m_rows.size();
}

QByteArray Response::port(qint64 index) const
{
    return utils::Items::value(index, m_rows, &Info::port);
}

QByteArray Response::message(qint64 index) const
{
    return utils::Items::value(index, m_rows, &Info::message);
}

QByteArray Response::period(qint64 index) const
{
    return utils::Items::value(index, m_rows, &Info::period);
}

bool Response::switched(qint64 index) const
{
    return utils::Items::value(index, m_rows, &Info::switched);
}

std::optional<QList<QByteArrayView>> Response::getList(QByteArrayView body)
{
    QList<QByteArrayView> lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    // A name line without at least one port line is no table; empty lines do not count.
    if (lines.size() < 2)
        return std::nullopt;
    return lines;
}

std::optional<QByteArrayList> Response::getMsgs(QByteArrayView line)
{
    QByteArrayList names;
    for (QByteArrayView const name : utils::View::split(line, ','))
        names.append(name.toByteArray());
    QByteArrayList const& known = Names::list();
    // The size test keeps known.at(i) in range. "GGA,VTG" passes as the start of the list,
    // "VTG,GGA" fails at index 0.
    bool valid = names.size() <= known.size();
    for (qsizetype i = 0; valid && i < names.size(); ++i)
        valid = names.at(i) == known.at(i);
    if (valid)
        return names;
    qDebug() << "unexpected array";
    qInfo() << "message names:" << names.size() << "of" << known.size();
    qInfo() << "names:" << names;
    return std::nullopt;
}

std::optional<Response::Line> Response::splitToHeaderBody(QByteArrayView line)
{
    qsizetype const colon = line.indexOf(':');
    // A colon in first place would leave an empty header, so it is refused like a missing one.
    if (colon <= 0)
        return std::nullopt;
    return Line{line.first(colon), line.sliced(colon + 1)};
}

std::optional<QByteArray> Response::getName(QByteArrayView header)
{
    qsizetype const comma = header.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    // "identifier,port"; a header ending in its comma names the port before it.
    QByteArrayView const name = comma == header.size() - 1 ? header.first(comma) : header.sliced(comma + 1);
    // "A,COM1" and "COM1," both give "COM1"; a header of a single comma ends here.
    if (name.isEmpty())
        return std::nullopt;
    return name.toByteArray();
}

std::optional<QList<QByteArrayView>> Response::getPeriods(QByteArrayView body, qsizetype names)
{
    QList<QByteArrayView> periods = utils::View::split(body, ',');
    // fillData() reads names and periods with the same index, so the counts must agree.
    if (periods.size() != names)
        return std::nullopt;
    return periods;
}

void Response::fillData(QList<QByteArrayView> const& lines, QByteArrayList const& names)
{
    m_rows.reserve(m_rows.size() + lines.size() - 1);
    for (qsizetype l = 1; l < lines.size(); ++l) {
        QByteArrayView const line = lines.at(l);
        // Each step runs only when the one before gave a value, so the single test of periods
        // covers all three failures.
        auto const parts = splitToHeaderBody(line);
        auto const port = parts ? getName(parts->header) : std::nullopt;
        auto const periods = port ? getPeriods(parts->body, names.size()) : std::nullopt;
        if (!periods) {
            m_error->debug(line);
            continue;
        }
        bool const switched = *port != QByteArrayView("WEB");
        for (qsizetype i = 0; i < names.size(); ++i) {
            QByteArrayView const period = periods->at(i);
            // With the names GGA and VTG, "A,COM1:1,0" adds one row: COM1, GGA, "1".
            if (period.isEmpty() || period == QByteArrayView("0"))
                continue;
            // The period is copied because a view does not own its bytes, and the rows outlive the
            // body.
            m_rows.append({*port, names.at(i), period.toByteArray(), switched});
        }
    }
}

} // namespace razero::data::ports
