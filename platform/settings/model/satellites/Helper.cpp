/*
 * Describes satellite systems from one constant table, in which the number of a System value is
 * the row that holds its name, icon and colour. The display methods reach the table through
 * entry(), while system() searches it the other way, from name to value. Visibility is not kept
 * here: it is read from and written to the settings on each call.
 */
#include "settings/model/satellites/Helper.h"

#include <QCoreApplication>

#include <array>

namespace settings::model::satellites {

namespace {

using utils::satellites::System;

struct Entry
{
    char const* text;
    char const* icon;
    // Red, green and blue without alpha bits; QColor::fromRgb ignores alpha and makes the colour
    // opaque.
    QRgb color;
};

// By System value; the last row stands for satellites of no known system.
constexpr std::array<Entry, 8> systems {{
    {"GPS", "gps", 0x2e7d32},
    {"GLONASS", "glonass", 0xc62828},
    {"Galileo", "galileo", 0x1565c0},
    {"BeiDou", "beidou", 0xef6c00},
    {"QZSS", "qzss", 0x6a1b9a},
    {"SBAS", "sbas", 0x5d4037},
    {"IRNSS", "irnss", 0x00838f},
    {QT_TRANSLATE_NOOP("settings::model::satellites::Helper", "Other"), "other", 0x757575},
}};

// Returns a reference into the table, not a copy, because text() compares addresses. With eight
// rows, 3 gives BeiDou, while -1 or 8 gives the last row.
Entry const& entry(System system)
{
    int const index = static_cast<int>(system);
    if (index < 0 || index >= static_cast<int>(systems.size()))
        return systems.back();
    return systems[static_cast<std::size_t>(index)];
}

} // namespace

Helper::Helper(ISatellites& settings)
    : settings_(settings)
{
}

QString Helper::text(System system) const
{
    // Only the last row's name is translated. Comparing addresses also catches the values that
    // entry() sent there for being out of range.
    if (&entry(system) == &systems.back())
        return QCoreApplication::translate("settings::model::satellites::Helper", systems.back().text);
    return QLatin1String(entry(system).text);
}

QString Helper::image(System system) const
{
    return QStringLiteral("qrc:/assets/satellites/%1.svg").arg(QLatin1String(entry(system).icon));
}

QColor Helper::color(System system) const
{
    return QColor::fromRgb(entry(system).color);
}

bool Helper::visible(System system) const
{
    return settings_.visible(system).value();
}

void Helper::setVisible(System system, bool visible)
{
    settings_.visible(system).setValue(visible);
}

System Helper::system(QString const& text) const
{
    // Compares with text() rather than the table, so the last row matches in its translated form.
    for (int i = 0; i < static_cast<int>(systems.size()); ++i) {
        auto const system = static_cast<System>(i);
        if (this->text(system) == text)
            return system;
    }
    return System::Unknown;
}

// The title shows used before count, the reverse of the parameters: "GPS", 12, 8 gives "GPS
// (8/12)".
QString Helper::title(QString const& text, int count, int used) const
{
    return QCoreApplication::translate("settings::model::satellites::Helper", "%1 (%2/%3)")
        .arg(text)
        .arg(used)
        .arg(count);
}

} // namespace settings::model::satellites
