#pragma once

#include "razeroModem/IData.h"

#include <QObject>

#include <memory>

namespace receiver {
class Signals;
}

namespace settings::connection {
class IReceiverProtocol;
}

namespace razero_modem {

namespace data {
class Params;
class Scripts;
class Terminal;
class Tools;
}

// The modem's data root: parameters, terminal, tools and command scripts.
class Data : public QObject, public IData
{
    Q_OBJECT

public:
    // protocol: the device protocols of the connection settings, which tell
    // whether a newly confirmed device is a modem; connected: whether a
    // device is connected now.
    Data(receiver::Signals& hub, settings::connection::IReceiverProtocol& protocol, bool connected = false);
    ~Data() override;

    data::IParams& params() const override;
    data::ITerminal& terminal() const override;
    data::ITools& tools() const override;
    utils::data::IScripts& scripts() override;

private:
    std::unique_ptr<data::Params> const m_params;
    std::unique_ptr<data::Terminal> const m_terminal;
    std::unique_ptr<data::Tools> const m_tools;
    std::unique_ptr<data::Scripts> const m_scripts;
};

} // namespace razero_modem
