#pragma once

#include "razeroModem/data/command/data/Id.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace razero_modem::data::command::data {

// The parameters that hold a pass phrase or a PIN. Their values go to the
// modem as typed but are never shown, logged or quoted in an error line.
// The Bluetooth key "passphrase" holds the device name, which the modem
// broadcasts to everyone nearby: it is no secret.
struct Secret
{
    static constexpr QByteArrayView Mask{"********"};

    static bool contains(QByteArrayView group, QByteArrayView param)
    {
        if (group == Id::Blt)
            return param == Id::Pin;
        if (group == Id::Wlan)
            return param == Id::ApPassPhrase || param == Id::IpPassPhrase;
        return false;
    }

    // An empty value stays empty, so that "not set" can still be told apart.
    static QString mask(QString const& value)
    {
        return value.isEmpty() ? QString() : QString::fromLatin1(Mask);
    }
};

} // namespace razero_modem::data::command::data
