/*
 * Reads the active mark out of a TCP port line and keeps a copy of the text.
 */
#include "razero/data/params/tcp/ports/Info.h"

#include <QDebug>

namespace razero::data::params::tcp::ports {

bool active(QByteArrayView line)
{
    qsizetype const comma = line.lastIndexOf(',');
    // Covers both no comma (-1) and a comma at position 0, where no character stands before it. In
    // "A,1,B" the last comma is at 3 and the mark at 2.
    if (comma <= 0) {
        qDebug() << "TCP port line without a state:" << line;
        return false;
    }
    return line.at(comma - 1) == '1';
}

Info info(QByteArrayView line)
{
    return {active(line), line.toByteArray()};
}

} // namespace razero::data::params::tcp::ports
