#pragma once

#include "razeroModem/data/command/data/Adc.h"
#include "razeroModem/data/command/data/Blt.h"
#include "razeroModem/data/command/data/Info.h"
#include "razeroModem/data/command/data/Led.h"
#include "razeroModem/data/command/data/Route.h"
#include "razeroModem/data/command/data/Uhf.h"
#include "razeroModem/data/command/data/Wlan.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>

namespace receiver {
class Signals;
}

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::data::command {

// Reads the modem's whole configuration: one request, one line of
// "group,param  value" entries separated by TAB LF and ended by CR LF, each
// entry handed to the group it names. Owns the seven parameter groups.
// The answer ends at its CR LF however the chunks split it; a line without
// any such entry is a late answer to another command and is skipped (the
// read goes on for the configuration). A read that runs
// out of time reports failed() once and goes on listening: a late answer
// still ends it with finished(). One that collects 64 KiB without a line
// end fails once and takes nothing more.
class CfgList : public QObject
{
    Q_OBJECT

public:
    CfgList(receiver::Signals& hub, data::IHelper& helper, IChanges& changes);

    // Clears the groups and asks the modem for its configuration.
    void process();
    // Stops listening, empties the buffer and clears the groups.
    void clear();

    data::Info& info() { return m_info; }
    data::Adc& adc() { return m_adc; }
    data::Led& led() { return m_led; }
    data::Route& route() { return m_route; }
    data::Blt& blt() { return m_blt; }
    data::Uhf& uhf() { return m_uhf; }
    data::Wlan& wlan() { return m_wlan; }

signals:
    void finished();
    // No complete answer in time (finished() may still follow when it comes
    // late), or none that fits (nothing follows): reported once per read.
    void failed();

private slots:
    void onResponsedRawData(QByteArray data);

private:
    void onTimeout();
    void fail();
    void unsubscribe();
    void resetAll();
    void parse();
    void parseEntry(QByteArrayView entry);
    // Whether the line holds at least one configuration entry.
    static bool isConfiguration(QByteArrayView line);

    receiver::Signals& m_hub;
    QByteArray const m_request;
    QByteArray m_buffer;
    utils::ResponseWaiter m_waiter;
    // The read ran out of time, told so, and goes on listening.
    bool m_late = false;
    data::Info m_info;
    data::Adc m_adc;
    data::Led m_led;
    data::Route m_route;
    data::Blt m_blt;
    data::Uhf m_uhf;
    data::Wlan m_wlan;
    QHash<QByteArrayView, data::Group*> const m_groups;
};

} // namespace razero_modem::data::command
