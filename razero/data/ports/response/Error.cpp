/*
 * Writes rejected text of the output table to the debug log, unless built quiet.
 */
#include "razero/data/ports/response/Error.h"

#include <QDebug>

namespace razero::data::ports::response {

Error::Error(bool quiet)
    : m_quiet(quiet)
{
}

void Error::debug(QByteArrayView text)
{
    if (!m_quiet)
        qDebug() << "unexpected message outputs:" << text;
}

} // namespace razero::data::ports::response
