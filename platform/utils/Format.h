#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace utils {

// Number conversions of received texts and the display texts of numbers.
// Conversions accept white space around the number and nothing else; a text
// that is not a number gives no value and a debug line with the text.
class Format
{
public:
    // A signed number in the given base that fits 32 bits.
    static std::optional<long long> toInt(QByteArrayView text, int base = 10);
    static std::optional<long long> toLongLong(QByteArrayView text);
    // A floating-point number in the C locale.
    static std::optional<double> toDouble(QByteArrayView text);

    // value with the given number of decimals ("12.346" for 12.3456 and 3); a
    // value that rounds to zero never shows a minus sign.
    static QString fromDouble(double value, int decimals);
    // Angle in degrees with the given number of decimals, no sign of unit.
    static QString degrees(double value, int decimals);
    // Height in metres, 3 decimals.
    static QString altitude(double metres);
    // Degrees, minutes, seconds and hemisphere letter: 48°07'02.280" N.
    static QString geo(int degrees, int minutes, double seconds, const QString& letter);
    // Temperature in degrees Celsius, 1 decimal.
    static QString temperature(double celsius);
    // Pressure given in kilopascals, shown in millimetres of mercury, 1 decimal.
    static QString mmHg(double kilopascals);
    // Relative humidity in percent, 1 decimal.
    static QString humidity(double percent);
    // Duration given in seconds as hh:mm:ss (hours grow past 24).
    static QString time(int seconds);
    // Date and time as dd.MM.yyyy hh:mm:ss, in the time zone of the value.
    static QString dateTime(const QDateTime& value);
    // Size of a file: bytes below 1 KB, then KB, MB, GB with 1 decimal.
    static QString fileSize(qint64 bytes);
};

} // namespace utils
