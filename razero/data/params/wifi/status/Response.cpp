/*
 * Parses one status answer into the fields behind the getters, starting each time from the cleared
 * state so that nothing of the previous poll remains.
 */
#include "razero/data/params/wifi/status/Response.h"

#include "utils/Format.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::wifi::status {

void Response::clear()
{
    // The cleared state counts as valid, with power off; just an unreadable answer sets the flag
    // to false.
    m_valid = true;
    m_power = false;
    m_connected = false;
    m_name.clear();
    m_ip.clear();
    m_rssi = 0;
}

void Response::parse(QByteArray const& body)
{
    clear();
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    // The values set by clear() already describe "OFF", so nothing more is stored, and lines after
    // it are ignored.
    if (!lines.isEmpty() && lines.first() == "OFF")
        return;
    if (lines.size() == 2 && lines.first() == "ON") {
        QByteArrayView const line = lines.at(1);
        // "NOT CONNECTED" holds "CONNECTED": it is asked first.
        if (line.contains("NOT CONNECTED")) {
            m_power = true;
            return;
        }
        QList<QByteArrayView> const fields = utils::View::split(line, ',');
        // Field 10 is the highest index read below, hence at least 11 fields. A shorter line falls
        // through to the unreadable case.
        if (line.contains("CONNECTED") && fields.size() >= 11) {
            m_power = true;
            m_connected = true;
            m_name = QString::fromLatin1(fields.at(3));
            m_ip = QString::fromLatin1(fields.at(10));
            // A strength that is no number reads as 0 and does not make the answer invalid.
            m_rssi = utils::Format::toInt(fields.at(7)).value_or(0);
            return;
        }
    }
    // Reached by a wrong line count, an unknown first line or an unknown state line; name, address
    // and strength are still as clear() left them.
    qDebug() << "Wi-Fi state: unreadable answer" << body;
    m_valid = false;
    m_power = false;
    m_connected = false;
}

} // namespace razero::data::params::wifi::status
