/*
 * Writes a rejected SA6 body to the debug log, unless the object was built quiet.
 */
#include "razero/data/satellites/Error.h"

#include <QDebug>

namespace razero::data::satellites {

Error::Error(bool quiet)
    : m_quiet(quiet)
{
}

void Error::debug(QByteArray const& body)
{
    if (!m_quiet)
        qDebug() << "unexpected SA6 message:" << body;
}

} // namespace razero::data::satellites
