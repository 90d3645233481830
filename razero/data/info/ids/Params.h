/*
 * Binds each identifier to its title and answer field at compile time, so that Response::set()
 * needs only the type to store a value.
 */
#pragma once

#include "razero/data/info/ids/IData.h"

#include <QObject>
#include <QString>

namespace razero::data::info::ids {

// An identifier: its type and the answer field it is read from.
template <IData::enum_t Type>
struct Param
{
    static constexpr IData::enum_t type = Type;
    // The enum value doubles as the field index: Antenna = 3 reads fields.at(3), so renumbering
    // the enum changes what is read.
    static constexpr qsizetype field = Type;
};

struct Board : Param<IData::Board>
{
    static QString title() { return QObject::tr("GNSS Board ID"); }
};

struct Revision : Param<IData::Revision>
{
    static QString title() { return QObject::tr("Revision"); }
};

struct Receiver : Param<IData::Receiver>
{
    static QString title() { return QObject::tr("Receiver ID"); }
};

struct Antenna : Param<IData::Antenna>
{
    static QString title() { return QObject::tr("Antenna ID"); }
};

} // namespace razero::data::info::ids
