/*
 * Ties a Bool to Id::Supply within its group and gives it a translated title, looked up in each
 * name() call.
 */
#include "razeroModem/data/command/data/uhf/Supply.h"

#include "razeroModem/data/command/data/Id.h"

#include <QObject>

namespace razero_modem::data::command::data::uhf {

Supply::Supply(QByteArrayView group, IChanges& changes)
    : Bool(group, Id::Supply, changes)
{
}

QString Supply::name() const
{
    return QObject::tr("Supply");
}

} // namespace razero_modem::data::command::data::uhf
