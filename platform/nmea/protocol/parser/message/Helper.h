#pragma once

#include "receiver/data/tools/ntrip/client/server/input/Nmea.h"
#include "utils/View.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>

#include <cstdint>

namespace nmea::protocol::parser::message {

// Building outgoing sentences and pacing the GGA upload.
class Helper
{
public:
    using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;

    // "$" + body + "*" + two upper-case hex digits of the XOR of the body + CR LF.
    static QByteArray fullMsg(QByteArrayView body)
    {
        std::uint8_t const sum = utils::View::xorSum(body);
        static constexpr char digits[] = "0123456789ABCDEF";
        QByteArray msg;
        msg.reserve(body.size() + 6);
        msg.append('$').append(body).append('*');
        msg.append(digits[sum >> 4]).append(digits[sum & 0x0f]);
        msg.append("\r\n");
        return msg;
    }

    // The GGA upload period in milliseconds; "once" is due at once.
    static std::uint16_t periodToMs(Period period)
    {
        switch (period) {
        case Period::Once:
            return 1;
        case Period::EverySecond:
            return 1000;
        case Period::Every5Seconds:
            return 5000;
        }
        qDebug() << "unexpected error";
        return 5000;
    }
};

} // namespace nmea::protocol::parser::message
