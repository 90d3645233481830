/*
 * Converts received byte texts to numbers and numbers to display texts, keeping no state between
 * calls. The parsers turn Qt's ok flag into an empty optional, so a failed conversion cannot be
 * taken for a real zero. The plain decimal formatters and the size formatter go through
 * fromDouble, which settles rounding and sign in one place; geo and time lay out their fields
 * themselves.
 */
#include "utils/Format.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <cstdlib>

namespace utils {

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP entries of fileSize, or the unit
// texts are looked up in a context that does not hold them.
const char* const context = "utils::Format";

} // namespace

// Parses as int and only then widens, so 2147483648 in base 10 gives no value although the return
// type could hold it.
std::optional<long long> Format::toInt(QByteArrayView text, int base)
{
    bool ok = false;
    const int value = text.toInt(&ok, base);
    if (!ok) {
        qDebug() << "not a 32-bit number in base" << base << ':' << text;
        return std::nullopt;
    }
    return value;
}

std::optional<long long> Format::toLongLong(QByteArrayView text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) {
        qDebug() << "not a 64-bit number:" << text;
        return std::nullopt;
    }
    return value;
}

std::optional<double> Format::toDouble(QByteArrayView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        qDebug() << "not a floating-point number:" << text;
        return std::nullopt;
    }
    return value;
}

QString Format::fromDouble(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // -0.0004 with 3 decimals reads "-0.000": drop a sign that no digit backs.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

QString Format::degrees(double value, int decimals)
{
    return fromDouble(value, decimals);
}

QString Format::altitude(double metres)
{
    return fromDouble(metres, 3);
}

QString Format::geo(int degrees, int minutes, double seconds, const QString& letter)
{
    // Seconds that round up to 60 carry into the minutes, and those into the degrees.
    double s = std::round(seconds * 1000.0) / 1000.0;
    // The rounding to three decimals came first, so 59.9996 is already 60 here: 10, 59, 59.9996
    // reads 11°00'00.000". Each field carries once at most.
    if (s >= 60.0) {
        s -= 60.0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
    return QStringLiteral("%1\u00B0%2'%3\" %4")
        .arg(degrees)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(s, 6, 'f', 3, QLatin1Char('0'))
        .arg(letter);
}

QString Format::temperature(double celsius)
{
    return fromDouble(celsius, 1);
}

QString Format::mmHg(double kilopascals)
{
    // 1 kPa = 7.50061683 mmHg
    return fromDouble(kilopascals * 7.50061683, 1);
}

QString Format::humidity(double percent)
{
    return fromDouble(percent, 1);
}

QString Format::time(int seconds)
{
    // Widened before the absolute value is taken, since the lowest int has no positive counterpart
    // in int. 93784 gives 26:03:04.
    const long long total = std::llabs(static_cast<long long>(seconds));
    const QString text = QStringLiteral("%1:%2:%3")
                             .arg(total / 3600, 2, 10, QLatin1Char('0'))
                             .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(total % 60, 2, 10, QLatin1Char('0'));
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

QString Format::dateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    return value.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString Format::fileSize(qint64 bytes)
{
    if (bytes < 1024)
        return QCoreApplication::translate("utils::Format", "%1 B").arg(bytes);
    const char* const units[] = {
        QT_TRANSLATE_NOOP("utils::Format", "%1 KB"),
        QT_TRANSLATE_NOOP("utils::Format", "%1 MB"),
        QT_TRANSLATE_NOOP("utils::Format", "%1 GB"),
        QT_TRANSLATE_NOOP("utils::Format", "%1 TB"),
    };
    double size = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // Stops at the last unit, so 1024 TB and more stay in TB. 5242880 bytes enter as 5120 KB and
    // leave as 5.0 MB.
    while (size >= 1024.0 && unit < 3) {
        size /= 1024.0;
        ++unit;
    }
    return QCoreApplication::translate(context, units[unit]).arg(fromDouble(size, 1));
}

} // namespace utils
