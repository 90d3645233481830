/*
 * Takes mode, name, PIN and MAC from the first non-empty line of the answer; values already held
 * survive a line that is too short.
 */
#include "razero/data/params/bluetooth/params/Response.h"

#include "razero/data/params/bluetooth/Pin.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::bluetooth::params {

void Response::parse(QByteArray const& body)
{
    // Set before the size check, so an answer with too few fields also counts as answered.
    m_answered = true;
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    QList<QByteArrayView> const fields =
        lines.isEmpty() ? QList<QByteArrayView>() : utils::View::split(lines.first(), ',');
    // Field 4 is the last one read below; field 1 is not used.
    if (fields.size() < 5) {
        qDebug() << "Bluetooth parameters: unreadable answer" << Pin::masked(body);
        return;
    }
    QByteArrayView const mode = fields.at(0);
    m_mode = mode == "ON";
    // Any mode other than "ON" is off; only an unexpected word is logged.
    if (!m_mode && mode != "OFF")
        qDebug() << "Bluetooth parameters: mode" << mode << "read as off";
    m_name = QString::fromLatin1(fields.at(2));
    m_pin = QString::fromLatin1(fields.at(3));
    m_mac = QString::fromLatin1(fields.at(4));
}

void Response::clear()
{
    m_answered = false;
    m_mode = false;
    m_name.clear();
    m_pin.clear();
    m_mac.clear();
}

} // namespace razero::data::params::bluetooth::params
