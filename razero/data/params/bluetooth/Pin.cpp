/*
 * Blanks out field 3 of the first non-empty line and leaves all other bytes alone:
 * "\r\nA,B,C,1234\r\nX" becomes "\r\nA,B,C,****\r\nX".
 */
#include "razero/data/params/bluetooth/Pin.h"

namespace razero::data::params::bluetooth {

QByteArray Pin::masked(QByteArray const& body)
{
    // The first line that holds anything is line 0.
    qsizetype begin = 0;
    while (body.mid(begin, 2) == "\r\n")
        begin += 2;
    qsizetype end = body.indexOf("\r\n", begin);
    // Without a closing line break the line runs to the end of the body.
    if (end < 0)
        end = body.size();
    QByteArray const line = body.mid(begin, end - begin);
    QList<QByteArray> fields = line.split(',');
    if (fields.size() < 4)
        return body;
    fields[3] = QByteArrayLiteral("****");
    return body.left(begin) + fields.join(',') + body.mid(end);
}

} // namespace razero::data::params::bluetooth
