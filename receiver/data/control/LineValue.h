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
