/*
 * Describes each number of the answer by its position, its label and the way its value becomes
 * text. Readings takes these types as template arguments and uses the index both to pick the
 * number from the split line and to pick the slot that stores it. The indexes must therefore be
 * unique and run from 0 without a gap.
 */
#pragma once

#include "utils/Format.h"
#include "utils/Title.h"

#include <QObject>
#include <QString>

namespace razero::data::meas::sensors::magnetic {

// The fields of the magnetometer and accelerometer answer, in answer order.

struct Head
{
    // In the answer "90,1,2,3,4,0,0,1,1,25" this picks the 90, while Temp at index 9 picks the 25.
    static constexpr qsizetype index = 0;
    static QString title() { return QObject::tr("Heading, %1").arg(utils::Title::degree()); }
    static QString text(double v) { return utils::Format::degrees(v, 0); }
};

struct IndX
{
    static constexpr qsizetype index = 1;
    static QString title() { return QStringLiteral("Bx"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct IndY
{
    static constexpr qsizetype index = 2;
    static QString title() { return QStringLiteral("By"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct IndZ
{
    static constexpr qsizetype index = 3;
    static QString title() { return QStringLiteral("Bz"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

// The fifth number is read from the answer as sent, not worked out from the three components
// before it.
struct IndF
{
    static constexpr qsizetype index = 4;
    // The prefix is put in after translation, so a translated text has to keep the %1.
    static QString title() { return QObject::tr("Induction, %1T").arg(utils::Title::micro()); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct AccX
{
    static constexpr qsizetype index = 5;
    static QString title() { return QStringLiteral("gx"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct AccY
{
    static constexpr qsizetype index = 6;
    static QString title() { return QStringLiteral("gy"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct AccZ
{
    static constexpr qsizetype index = 7;
    static QString title() { return QStringLiteral("gz"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct AccF
{
    static constexpr qsizetype index = 8;
    static QString title() { return QObject::tr("Acceleration, g"); }
    static QString text(double v) { return utils::Format::fromDouble(v, 3); }
};

struct Temp
{
    // The highest index makes ten numbers the minimum: a line of nine is refused whole, and an
    // eleventh number is ignored.
    static constexpr qsizetype index = 9;
    static QString title() { return QObject::tr("Temperature, %1C").arg(utils::Title::degree()); }
    static QString text(double v) { return utils::Format::temperature(v); }
};

} // namespace razero::data::meas::sensors::magnetic
