/*
 * Ties the device-side models to the hub and the settings. The terminal switch, parts and mode
 * model are built with this object, while the other models wait for their first read and are then
 * kept, so repeated reads return the same pointer. Each of those owns its data object, and this
 * class owns the models.
 */
#include "communication/Model.h"

#include "connection/Scanner.h"
#include "connection/port/serial_port/Line.h"
#include "razero/Data.h"
#include "razeroModem/Data.h"
#include "receiver/Signals.h"
#include "receiver/data/Logging.h"
#include "settings/ICollection.h"
#include "settings/IConnection.h"
#include "settings/connection/IPort.h"
#include "settings/connection/ISource.h"
#include "settings/connection/port/ISerialPort.h"
#include "settings/connection/port/IStartModes.h"

namespace communication {

// The terminal mode model refers to the switch and the parts, so both are declared, and therefore
// built, before it. The two lambdas read the settings when called, not now, and so follow a later
// change of connection kind or baud rate.
Model::Model(receiver::Signals& hub, settings::ICollection& collection)
    : m_hub(hub)
    , m_collection(collection)
    , m_terminalSwitch(collection.common().terminalMode())
    , m_terminalParts(std::make_unique<TerminalParts>(hub, collection))
    , m_terminalModeModel(hub,
                          [&collection] {
                              return collection.connection().source().lastConnection().value() ==
                                     settings::connection::ISource::SerialPort;
                          },
                          [&collection] {
                              auto& line = collection.connection().port().serialPort().lastConnection();
                              return connection::port::serial_port::Line::baudRate(line.baudRate().text().value());
                          },
                          m_terminalSwitch, *m_terminalParts)
{
    // Tracked from the start, because the modem's data may be built only after the connected
    // signal has passed; razeroModemModel() hands it this flag.
    connect(&hub, &receiver::Signals::connected, this, [this] { m_deviceConnected = true; });
    connect(&hub, &receiver::Signals::disconnected, this, [this] { m_deviceConnected = false; });
}

Model::~Model() = default;

connection::Model* Model::connectionModel()
{
    if (!m_connectionModel) {
        settings::IConnection& connection = m_collection.connection();
        settings::connection::IPort& port = connection.port();
        auto scanner = std::make_unique<connection::Scanner>(port.scanner(), port.bluetooth().newConnection());
        m_connectionModel = std::make_unique<connection::Model>(std::move(scanner), connection);
    }
    return m_connectionModel.get();
}

razero::Model* Model::razeroModel()
{
    return model<razero::Model, razero::Data>(m_razeroModel, m_collection.connection());
}

razero_modem::Model* Model::razeroModemModel()
{
    return model<razero_modem::Model, razero_modem::Data>(m_razeroModemModel,
                                                          m_collection.connection().receiverProtocol(),
                                                          m_deviceConnected);
}

receiver::model::Logging* Model::loggingModel()
{
    // Built without the template below, as this model takes only its data object and no settings
    // collection.
    if (!m_loggingModel)
        m_loggingModel = std::make_unique<receiver::model::Logging>(std::make_unique<receiver::data::Logging>(m_hub));
    return m_loggingModel.get();
}

// M is the model and D its data. The arguments are forwarded, so settings objects reach D's
// constructor as references and are not copied; on later calls they are ignored.
template <typename M, typename D, typename... Args>
M* Model::model(std::unique_ptr<M>& member, Args&&... args)
{
    if (!member)
        member = std::make_unique<M>(std::make_unique<D>(m_hub, std::forward<Args>(args)...), m_collection);
    return member.get();
}

} // namespace communication
