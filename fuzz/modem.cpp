// The modem's answers: command mode, the configuration list and the save,
// fed the same chunks as the hub would deliver them.

#include "Input.h"

#include "razeroModem/data/command/CfgList.h"
#include "razeroModem/data/command/CfgSave.h"
#include "razeroModem/data/command/CmdMode.h"
#include "razeroModem/data/command/data/Changes.h"
#include "razeroModem/data/command/data/Helper.h"
#include "receiver/Signals.h"

namespace command = razero_modem::data::command;

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    fuzz::ensureApplication();
    // The hub is declared before the commands built on it, so it is destroyed after them.
    receiver::Signals hub;
    command::data::Changes changes(command::data::Helper::instance());
    command::CmdMode mode(hub);
    command::CfgList list(hub, command::data::Helper::instance(), changes);
    command::CfgSave save(hub);
    // All three commands are set going before the first block is emitted.
    mode.process({});
    list.process();
    save.process({"ost,mdm,par:uhf,pwr,L", "ost,mdm,par:net,wlan,ap,ssid,x"},
                 {"ost,mdm,par:uhf,pwr,L", "ost,mdm,par:net,wlan,ap,ssid,x"});
    // An input of no bytes or one byte yields no blocks; the values below are then read without
    // any answer having come. Otherwise they are read after the last block, however incomplete the
    // answers were.
    for (QByteArray const& block : fuzz::blocks(data, size))
        emit hub.responsedRawData(block);
    (void)list.info().model().value();
    (void)list.wlan().apSsid().value();
    return 0;
}
