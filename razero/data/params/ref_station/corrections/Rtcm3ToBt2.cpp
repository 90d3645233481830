#include "razero/data/params/ref_station/corrections/Rtcm3ToBt2.h"

#include "razero/protocol/command/Format.h"
#include "utils/Seq.h"

namespace razero::data::params::ref_station::corrections {

namespace {

struct Entry
{
    char const* message;
    char const* period;
};

// Base station position with height, antenna descriptor, receiver and
// antenna descriptors, the MSM5 observations of GPS, GLONASS, Galileo and
// BeiDou, and the GLONASS code-phase biases; periods in seconds.
Entry const set[] = {
    { "RT3_1006", "10" }, { "RT3_1008", "10" }, { "RT3_1033", "1" }, { "RT3_1075", "1" },
    { "RT3_1085", "1" },  { "RT3_1095", "1" },  { "RT3_1125", "1" }, { "RT3_1230", "1" },
};

} // namespace

Rtcm3ToBt2::Command::Command(QByteArray const& index, QByteArray const& message, QByteArray const& period)
    : receiver::protocol::Command(utils::seq::fmt("RT3BT", index),
                                  utils::seq::fmt("SET,PORT,BT2,MSG,", message, ',', period))
{
}

QList<QByteArray> Rtcm3ToBt2::cmds()
{
    build();
    return m_cmds;
}

QList<QByteArray> Rtcm3ToBt2::ids()
{
    build();
    return m_ids;
}

void Rtcm3ToBt2::build()
{
    if (!m_cmds.isEmpty())
        return;
    int index = 0;
    for (Entry const& entry : set) {
        Command const command(QByteArray::number(index++), entry.message, entry.period);
        m_cmds.append(razero::protocol::command::Format::defaultCommand(command));
        m_ids.append(command.id);
    }
}

} // namespace razero::data::params::ref_station::corrections
