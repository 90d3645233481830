/*
 * Decodes the answer from a cleared state, so nothing of the previous answer survives it.
 */
#include "razero/data/params/ethernet/status/Response.h"

#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::ethernet::status {

void Response::clear()
{
    // Cleared counts as valid: off, not connected, no address. An "OFF" answer returns with just
    // this state.
    m_valid = true;
    m_power = false;
    m_connected = false;
    m_ip.clear();
}

void Response::parse(QByteArray const& body)
{
    clear();
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    if (lines.size() == 1 && lines.first() == "OFF")
        return;
    if (lines.size() == 2 && lines.first() == "ON") {
        QByteArrayView const line = lines.at(1);
        // "NOT CONNECTED" holds "CONNECTED": it is asked first.
        if (line.contains("NOT CONNECTED")) {
            m_power = true;
            return;
        }
        QList<QByteArrayView> const fields = utils::View::split(line, ',');
        if (line.contains("CONNECTED") && fields.size() >= 3) {
            m_power = true;
            m_connected = true;
            // Counted from the end: with 5 fields the address is field 2, with 3 it is field 0.
            m_ip = QString::fromLatin1(fields.at(fields.size() - 3));
            return;
        }
    }
    // An "ON" answer also ends here when its "CONNECTED" line has fewer than 3 fields.
    qDebug() << "Ethernet state: unreadable answer" << body;
    m_valid = false;
    m_power = false;
    m_connected = false;
}

} // namespace razero::data::params::ethernet::status
