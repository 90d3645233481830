/*
 * Collects the lines of the serial port answer and hands them out by index.
 */
#include "razero/data/params/serial_port/ports/Response.h"

#include "utils/Items.h"
#include "utils/View.h"

namespace razero::data::params::serial_port::ports {

void Response::parse(QByteArray const& body)
{
    // The views point into body, so each line is copied before it is kept. Empty parts are skipped
    // and take no index.
    for (QByteArrayView const line : utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts))
        m_lines.append(line.toByteArray());
}

void Response::clear()
{
    m_lines.clear();
}

qint64 Response::count() const
{
    return m_lines.size();
}

QByteArray Response::info(qint64 index) const
{
    return utils::Items::value(index, m_lines);
}

} // namespace razero::data::params::serial_port::ports
