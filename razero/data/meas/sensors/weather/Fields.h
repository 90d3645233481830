/*
 * Describes each number of the weather answer by position, label and text form. Readings uses the
 * index for both the split line and its storage, so indexes must be unique and run from 0 without
 * a gap, and a new field also has to join the list in Response.
 */
#pragma once

#include "utils/Format.h"
#include "utils/Title.h"

#include <QObject>
#include <QString>

namespace razero::data::meas::sensors::weather {

// The fields of the weather sensor answer, in answer order.

struct Temp
{
    static constexpr qsizetype index = 0;
    static QString title() { return QObject::tr("Temperature, %1C").arg(utils::Title::degree()); }
    static QString text(double v) { return utils::Format::temperature(v); }
};

// The receiver sends pascals.
struct Pres
{
    static constexpr qsizetype index = 1;
    static QString title() { return QObject::tr("Pressure, mmHg"); }
    // Dividing by 1000 turns pascals into kilopascals before the conversion: 101325 is passed on
    // as 101.325.
    static QString text(double v) { return utils::Format::mmHg(v / 1000); }
};

struct RelHum
{
    static constexpr qsizetype index = 2;
    static QString title() { return QObject::tr("Relative Humidity, %"); }
    static QString text(double v) { return utils::Format::humidity(v); }
};

struct AbsHum
{
    static constexpr qsizetype index = 3;
    // The superscript three is inserted after translation, which keeps it out of the translatable
    // text.
    static QString title() { return QObject::tr("Absolute Humidity, g/m%1").arg(QStringLiteral("\u00B3")); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct DewPoint
{
    static constexpr qsizetype index = 4;
    static QString title() { return QObject::tr("Dew Point, %1C").arg(utils::Title::degree()); }
    static QString text(double v) { return utils::Format::temperature(v); }
};

struct MixRatio
{
    static constexpr qsizetype index = 5;
    static QString title() { return QObject::tr("Mixing Ration, g/kg"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct AbsHumPerc
{
    // As the last index is 6, a line of six numbers is refused whole.
    static constexpr qsizetype index = 6;
    static QString title() { return QObject::tr("Absolute Humidity, %"); }
    static QString text(double v) { return utils::Format::humidity(v); }
};

} // namespace razero::data::meas::sensors::weather
