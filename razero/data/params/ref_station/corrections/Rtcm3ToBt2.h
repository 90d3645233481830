#pragma once

#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QList>

namespace razero::data::params::ref_station::corrections {

// The RTCM 3 correction set of a reference station, put out at the port BT2:
// eight commands, each with its own id RT3BT0 to RT3BT7.
class Rtcm3ToBt2
{
public:
    // One command of the set: id "RT3BT" index, name "SET,PORT,BT2,MSG,"
    // message "," period.
    struct Command : receiver::protocol::Command
    {
        Command(QByteArray const& index, QByteArray const& message, QByteArray const& period);
    };

    // The command lines in sending order.
    QList<QByteArray> cmds();
    // The id of each line, the prefix of its answer, in the same order.
    QList<QByteArray> ids();

private:
    void build();

    QList<QByteArray> m_cmds;
    QList<QByteArray> m_ids;
};

} // namespace razero::data::params::ref_station::corrections
