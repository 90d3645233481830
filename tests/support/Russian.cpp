#include "support/Russian.h"

#include <QCoreApplication>
#include <QString>

namespace support {

Russian::Russian()
    : m_loaded(m_translator.load(QStringLiteral(":/i18n/main_ru")))
{
}

bool Russian::set(bool on)
{
    if (on)
        return m_loaded && QCoreApplication::installTranslator(&m_translator);
    // Off whether or not it was on.
    QCoreApplication::removeTranslator(&m_translator);
    return true;
}

} // namespace support
