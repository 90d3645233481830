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
// that went out to the modem connected now and got no configuration is told
// on the status line (the hub's error()); a later read that succeeds takes
// that text away while the status line still shows it. A read with no modem
// connected (the one at creation before any connection, or one overtaken by
// a disconnection) tells nothing: the stored device kind is only the last
// one found, not the one there now.
class Params : public QObject, public IParams
{
    Q_OBJECT

public:
    // protocol: the device protocols of the connection settings; its last
    // confirmed value tells whether a new connection is a modem. connected:
    // whether a device is connected now (confirmed before this object was
    // made).
    Params(receiver::Signals& hub, settings::connection::IReceiverProtocol& protocol, bool connected = false);
    ~Params() override;

    void attachObserver(IParamsObserver* observer) override;
    void toCommandMode(std::function<void()> fn) override;
    void requestConfig() override;
    void readFailed() override;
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
    void onDisconnected();
    void onConfigObtained();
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
    // A modem has been confirmed on the connection open now.
    bool m_modemConnected = false;
    // The read under way went out to that modem.
    bool m_readOut = false;
    // The status line shows that the read failed: nothing has been told on
    // it since.
    bool m_failureShown = false;
};

} // namespace razero_modem::data
