#pragma once

#include "razeroModem/data/IParams.h"
#include "razeroModem/data/command/CfgList.h"
#include "razeroModem/data/command/CfgSave.h"
#include "razeroModem/data/command/CmdMode.h"

#include <QObject>

#include <memory>

namespace receiver {
class Signals;
}

namespace settings::connection {
class IReceiverProtocol;
}

namespace razero_modem::data {

namespace command::data {
class IHelper;
}

// The modem's parameters object: reads the configuration at once and again
// on every connection confirmed as a modem, and saves the change list. A read
// that gets no configuration on a modem's connection is told on the status
// line (the hub's error()).
class Params : public QObject, public IParams
{
    Q_OBJECT

public:
    // protocol: the device protocols of the connection settings; its last
    // confirmed value tells whether a new connection is a modem.
    Params(receiver::Signals& hub, settings::connection::IReceiverProtocol& protocol);
    ~Params() override;

    void attachObserver(IParamsObserver* observer) override;
    void toCommandMode(std::function<void()> fn) override;
    void requestConfig() override;
    void saveConfig() override;
    IInfo& info() const override;
    IAdc& adc() const override;
    ILed& led() const override;
    IRoute& route() const override;
    IBlt& blt() const override;
    IUhf& uhf() const override;
    IWlan& wlan() const override;
    IChanges& changes() override;

private:
    void onConnected();
    void onConfigFailed();
    bool modem() const;

    receiver::Signals& m_hub;
    settings::connection::IReceiverProtocol& m_protocol;
    command::data::IHelper& m_helper;
    std::unique_ptr<IChanges> const m_changes;
    command::CmdMode m_cmdMode;
    mutable command::CfgList m_cfgList;
    command::CfgSave m_cfgSave;
    IParamsObserver* m_observer = nullptr;
};

} // namespace razero_modem::data
