/*
 * Builds command records and checks their id. check() only logs, so a caller that must refuse an
 * id asks valid().
 */
#include "receiver/protocol/Command.h"

#include <QDebug>

#include <utility>

namespace receiver::protocol {

Command::Command(QByteArray id_, QByteArray name_)
    : id(std::move(id_))
    , name(std::move(name_))
{
    check();
}

Command::Command(QByteArray id_)
    : Command(std::move(id_), QByteArray())
{}

bool Command::size(QByteArrayView id)
{
    return id.size() <= maxIdSize;
}

bool Command::noFirstDigit(QByteArrayView id)
{
    // The empty test comes first, because at(0) needs at least one byte.
    return id.isEmpty() || id.at(0) < '0' || id.at(0) > '9';
}

bool Command::valid(QByteArrayView id)
{
    return size(id) && noFirstDigit(id);
}

void Command::check() const
{
    // Two separate tests, so that an id such as "1234567" gets both lines.
    if (!size(id))
        qCritical() << "id size of the Razero protocol command MUST BE NOT GREATER than 6 <=" << id;
    if (!noFirstDigit(id))
        qCritical() << "first symbol of id MUST BE NOT a digit <=" << id;
}

} // namespace receiver::protocol
