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

    // The status line text for a refused value.
    static QString refusedText()
    {
        return QObject::tr("The value holds a line break or a control character and was not sent");
    }
};

} // namespace receiver::data::control
