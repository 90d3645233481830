#pragma once

#include "razeroModem/model/tools/Firmware.h"

#include <QObject>

namespace communication::model::terminalMode {

// The tools of the terminal mode: the modem firmware section.
class Tools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::tools::Firmware* razeroModem READ razeroModem CONSTANT)

public:
    Tools(receiver::Signals& hub, std::function<bool()> serialPort)
        : m_razeroModem(hub, std::move(serialPort))
    {
    }

    razero_modem::model::tools::Firmware* razeroModem() { return &m_razeroModem; }

private:
    razero_modem::model::tools::Firmware m_razeroModem;
};

} // namespace communication::model::terminalMode
