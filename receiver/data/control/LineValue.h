#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace receiver::data::control {

// What may go into a device command line as a value: no CR, LF or other
// control character, since such a byte would end or split the command.
class LineValue
{
public:
    LineValue() = delete;

    static bool safe(QByteArrayView value)
    {
        for (char const c : value) {
            auto const u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f)
                return false;
        }
        return true;
    }

    // A value the receiver reads back as one comma-separated field: besides
    // the rules of safe() it may not hold a comma, which would split it.
    static bool safeField(QByteArrayView value) { return safe(value) && !value.contains(','); }

    // Whether a typed text fits Latin-1, the receiver's character set: a
    // character outside it would reach the receiver as "?".
    static bool latin1(QString const& text)
    {
        for (QChar const c : text) {
            if (c.unicode() > 0xff)
                return false;
        }
        return true;
    }

    // The status line text for a typed text that does not fit Latin-1.
    static QString notLatin1Text()
    {
        return QObject::tr("The value holds characters the receiver cannot take (Latin-1 only) and was not sent");
    }

    // The status line text for a refused value.
    static QString refusedText()
    {
        return QObject::tr("The value holds a line break or a control character and was not sent");
    }

    // The status line text for a refused field value.
    static QString refusedFieldText()
    {
        return QObject::tr("The value holds a comma, a line break or a control character and was not sent");
    }
};

} // namespace receiver::data::control
