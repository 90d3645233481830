#include "razero/data/params/wifi/networks/Response.h"

#include "receiver/data/control/LineValue.h"
#include "utils/Format.h"
#include "utils/View.h"

#include <QDebug>

#include <cmath>

namespace razero::data::params::wifi::networks {

namespace {

// The signal strength as a whole number; one that is no number, or none a
// long long holds, reads as 0.
long long strength(QByteArrayView text)
{
    double const value = std::trunc(utils::Format::toDouble(text).value_or(0));
    // -2^63 is a long long, 2^63 is not; NaN fails both comparisons.
    if (value >= -0x1p63 && value < 0x1p63)
        return static_cast<long long>(value);
    qDebug() << "Wi-Fi networks: a signal strength out of range:" << text;
    return 0;
}

} // namespace

bool Response::parse(QByteArray const& body)
{
    m_items.clear();
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    QList<QByteArrayView> const fields =
        lines.size() == 2 ? utils::View::split(lines.at(1), ',') : QList<QByteArrayView>();
    m_valid = lines.size() == 2 && lines.first() == "ON" && fields.size() % 2 == 0;
    if (!m_valid) {
        qDebug() << "Wi-Fi networks: unreadable answer" << body;
        return false;
    }
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QByteArrayView const name = fields.at(i);
        if (name.isEmpty())
            continue;
        if (!receiver::data::control::LineValue::safe(name)) {
            qDebug() << "Wi-Fi networks: a name with a control character is left out";
            continue;
        }
        m_items.append({ QString::fromLatin1(name), strength(fields.at(i + 1)) });
    }
    return true;
}

} // namespace razero::data::params::wifi::networks
