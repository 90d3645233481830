#pragma once

#include "communication/TerminalParts.h"
#include "communication/TerminalSwitch.h"
#include "communication/model/TerminalMode.h"
#include "connection/Model.h"
#include "razero/Model.h"
#include "razeroModem/Model.h"
#include "receiver/model/Logging.h"

#include <QObject>

#include <memory>

namespace receiver {
class Signals;
}

namespace settings {
class ICollection;
}

namespace communication {

// The root of the device-side models of the views: the connection page, the
// Razero receiver, the Razero modem and the raw-data logging. Each is built,
// with the data under it, on the first read of its property and kept until
// the program ends.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(connection::Model* connectionModel READ connectionModel CONSTANT)
    Q_PROPERTY(razero::Model* razeroModel READ razeroModel CONSTANT)
    Q_PROPERTY(razero_modem::Model* razeroModemModel READ razeroModemModel CONSTANT)
    Q_PROPERTY(receiver::model::Logging* loggingModel READ loggingModel CONSTANT)
    Q_PROPERTY(communication::model::TerminalMode* terminalModeModel READ terminalModeModel CONSTANT)

public:
    Model(receiver::Signals& hub, settings::ICollection& collection);
    ~Model() override;

    connection::Model* connectionModel();
    razero::Model* razeroModel();
    razero_modem::Model* razeroModemModel();
    receiver::model::Logging* loggingModel();
    communication::model::TerminalMode* terminalModeModel() { return &m_terminalModeModel; }

    // The way into the terminal mode, which the connection obeys.
    TerminalSwitch& terminalSwitch() { return m_terminalSwitch; }
    // The real models behind the terminal mode.
    TerminalParts& terminalParts() { return *m_terminalParts; }

private:
    // Builds the data object from the hub (and the further arguments), then
    // the model over it and the settings collection.
    template <typename M, typename D, typename... Args>
    M* model(std::unique_ptr<M>& member, Args&&... args);

    receiver::Signals& m_hub;
    settings::ICollection& m_collection;
    std::unique_ptr<connection::Model> m_connectionModel;
    std::unique_ptr<razero::Model> m_razeroModel;
    std::unique_ptr<razero_modem::Model> m_razeroModemModel;
    std::unique_ptr<receiver::model::Logging> m_loggingModel;
    TerminalSwitch m_terminalSwitch;
    std::unique_ptr<TerminalParts> const m_terminalParts;
    communication::model::TerminalMode m_terminalModeModel;
    // A device has been confirmed on the connection open now.
    bool m_deviceConnected = false;
};

} // namespace communication
