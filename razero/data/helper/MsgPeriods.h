#pragma once

#include <QList>
#include <QString>

namespace razero::data::helper {

// The periods in seconds at which the receiver can put out a message, as the
// texts that go into its commands. One list per process, built at first use;
// users keep copies.
class MsgPeriods : public QList<QString>
{
public:
    static MsgPeriods const& instance();

    MsgPeriods(MsgPeriods const&) = delete;
    MsgPeriods& operator=(MsgPeriods const&) = delete;

private:
    MsgPeriods();
};

} // namespace razero::data::helper
