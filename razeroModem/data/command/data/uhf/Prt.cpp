/*
 * Adapts Enum to a protocol name that has two spellings, converting it in value() and index().
 */
#include "razeroModem/data/command/data/uhf/Prt.h"

#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::uhf {

namespace {

QStringList keys()
{
    // "TRIMMK 3" must stay second, because index() returns a fixed 1 for it.
    return { QStringLiteral("TRIMTALK"), QStringLiteral("TRIMMK 3"), QStringLiteral("TRANSEOT") };
}

} // namespace

Prt::Prt(QByteArrayView group, IHelper& helper, IChanges& changes)
    : Enum(group, Id::Prt, helper, changes, keys(), keys())
{
}

QString Prt::value()
{
    QString out = Enum::value();
    out.remove(QLatin1Char(' '));
    return out;
}

qsizetype Prt::index(QStringView text)
{
    if (text == QLatin1String("TRIMMK3"))
        return 1;
    // The spelling with the blank, like the other names, is found here.
    return Enum::index(text);
}

} // namespace razero_modem::data::command::data::uhf
