/*
 * Builds the join value and hides its password part in logged text.
 */
#include "razero/data/params/wifi/network/Command.h"

#include "utils/Seq.h"

namespace razero::data::params::wifi::network {

QByteArray Command::value(QString const& name, QString const& password)
{
    return utils::seq::fmt(name.toLatin1(), ",,", password.toLatin1());
}

QByteArray Command::masked(QByteArray const& answer)
{
    qsizetype const at = answer.indexOf(",,");
    if (at < 0)
        return answer;
    // Keeps both commas: "home,,abc" becomes "home,,****". The fixed mask does not reveal the
    // password's length.
    return answer.left(at + 2) + "****";
}

} // namespace razero::data::params::wifi::network
