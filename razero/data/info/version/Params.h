#pragma once

#include "razero/data/info/version/IData.h"

#include <QObject>
#include <QString>

namespace razero::data::info::version {

// A part of the version answer: its type, the line it is read from and the
// key the receiver names it by.
template <IData::enum_t Type>
struct Param
{
    static constexpr IData::enum_t type = Type;
    static constexpr qsizetype line = Type;
};

struct Model : Param<IData::Model>
{
    static constexpr char key[] = "Model";
    static QString title() { return QObject::tr("Model"); }
};

struct GnssFw : Param<IData::GnssFw>
{
    static constexpr char key[] = "Firmware";
    static QString title() { return QObject::tr("GNSS FW"); }
};

struct Web : Param<IData::Web>
{
    static constexpr char key[] = "Web";
    static QString title() { return QObject::tr("Web"); }
};

struct Uboot : Param<IData::Uboot>
{
    static constexpr char key[] = "U-Boot";
    static QString title() { return QObject::tr("U-Boot"); }
};

struct LinuxVer : Param<IData::LinuxVer>
{
    static constexpr char key[] = "Linux";
    static QString title() { return QObject::tr("Linux"); }
};

} // namespace razero::data::info::version
