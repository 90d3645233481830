/*
 * Takes the state text from the second non-empty line of the answer.
 */
#include "razero/data/params/bluetooth/status/Response.h"

#include "razero/data/params/bluetooth/Pin.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::bluetooth::status {

void Response::parse(QByteArray const& body)
{
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    if (lines.size() < 2) {
        qDebug() << "Bluetooth state: unreadable answer" << Pin::masked(body);
        return;
    }
    // Only the text before the first comma is kept: a line "A,B,C" gives "A".
    m_state = QString::fromLatin1(utils::View::split(lines.at(1), ',').first());
}

} // namespace razero::data::params::bluetooth::status
