#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace settings::value {

// How a value type is written to and read from the INI file. A stored text
// that does not read as the type gives the default.
template <typename T, typename Enable = void>
struct Convert;

template <>
struct Convert<QString>
{
    static QVariant to(QString const& value) { return value; }
    static QString from(QVariant const& stored, QString const&)
    {
        // A text holding ", " that was written by hand reads as a list.
        if (stored.typeId() == QMetaType::QStringList)
            return stored.toStringList().join(QStringLiteral(", "));
        return stored.toString();
    }
};

template <>
struct Convert<bool>
{
    static QVariant to(bool value) { return value; }
    static bool from(QVariant const& stored, bool defaultValue)
    {
        if (stored.typeId() == QMetaType::Bool)
            return stored.toBool();
        QString const text = stored.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
            return false;
        return defaultValue;
    }
};

template <>
struct Convert<int>
{
    static QVariant to(int value) { return value; }
    static int from(QVariant const& stored, int defaultValue)
    {
        bool ok = false;
        int const value = stored.toString().trimmed().toInt(&ok);
        return ok ? value : defaultValue;
    }
};

template <>
struct Convert<double>
{
    static QVariant to(double value) { return value; }
    static double from(QVariant const& stored, double defaultValue)
    {
        bool ok = false;
        double const value = stored.toString().trimmed().toDouble(&ok);
        return ok ? value : defaultValue;
    }
};

template <>
struct Convert<QStringList>
{
    static QVariant to(QStringList const& value) { return value; }
    static QStringList from(QVariant const& stored, QStringList const&)
    {
        // An empty list is stored as an invalid value; one item as a text.
        return stored.isValid() ? stored.toStringList() : QStringList();
    }
};

template <>
struct Convert<QList<int>>
{
    static QVariant to(QList<int> const& value)
    {
        QStringList texts;
        texts.reserve(value.size());
        for (int const item : value)
            texts.append(QString::number(item));
        return texts;
    }
    static QList<int> from(QVariant const& stored, QList<int> const&)
    {
        QList<int> result;
        for (QString const& text : Convert<QStringList>::from(stored, {})) {
            bool ok = false;
            int const item = text.trimmed().toInt(&ok);
            if (ok)
                result.append(item);
        }
        return result;
    }
};

// Enumerations are stored as their number; any number reads back.
template <typename T>
struct Convert<T, std::enable_if_t<std::is_enum_v<T>>>
{
    using number_t = std::underlying_type_t<T>;
    static QVariant to(T value) { return Convert<int>::to(static_cast<int>(value)); }
    static T from(QVariant const& stored, T defaultValue)
    {
        return static_cast<T>(Convert<int>::from(stored, static_cast<int>(defaultValue)));
    }
};

} // namespace settings::value
