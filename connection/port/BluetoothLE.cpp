/*
 * Talks to a Bluetooth Low Energy device by writing one characteristic and listening to
 * notifications. The steps follow each other by signals: start() connects, the controller
 * discovers services, discoveryFinished() opens the data service, and useCharacteristics() picks
 * the characteristics and asks for notifications. The start is reported when the device confirms
 * that request. m_pending counts unconfirmed writes, and stop() uses it to decide whether to close
 * now or wait under m_drain. close() resets the state that belongs to one connection but keeps the
 * controller, which start() replaces.
 */
#include "connection/port/BluetoothLE.h"

#include "connection/port/bluetooth_le/Choice.h"
#include "settings/connection/port/IBluetooth.h"

#include <QBluetoothAddress>
#include <QDebug>

namespace connection::port {

namespace {

// Built from the stored settings, so start() can connect without scanning for the device first.
QBluetoothDeviceInfo deviceOf(settings::connection::port::IBluetooth const& settings)
{
    return QBluetoothDeviceInfo(QBluetoothAddress(settings.address().value()), settings.name().value(),
                                quint32(settings.deviceClass().value()));
}

} // namespace

// m_device reads the settings through m_mode because the parameter has been moved from by then.
// This needs m_mode to stay declared before m_device.
BluetoothLE::BluetoothLE(IObserver& observer, std::unique_ptr<Mode> mode)
    : Port(observer)
    , m_mode(std::move(mode))
    , m_device(deviceOf(m_mode->device()))
{
    m_drain.setSingleShot(true);
    m_drain.setInterval(drainTimeout);
    connect(&m_drain, &QTimer::timeout, this, &BluetoothLE::finishStop);
}

BluetoothLE::~BluetoothLE()
{
    // Read before close(), which stops the timer. A running drain means that a stop was asked for
    // but not yet reported, so the destructor reports it.
    bool const stopping = m_drain.isActive();
    close();
    if (m_controller != nullptr)
        m_controller->disconnect(this);
    if (stopping)
        stopOccured();
}

void BluetoothLE::start()
{
    // A restart first drops the service and the unconfirmed writes of the earlier connection. The
    // old controller is then cut off, so its late signals can't mix with the new one's, and
    // deleted later in case one of its signals is still being handled.
    close();
    if (m_controller != nullptr) {
        m_controller->disconnect(this);
        m_controller->deleteLater();
    }
    m_controller = QLowEnergyController::createCentral(m_device, this);
    if (m_controller == nullptr) {
        qCritical() << "QLowEnergyController::createCentral failed";
        return;
    }
    // The handlers capture this pointer rather than read m_controller, so each one works with the
    // controller that sent the signal.
    QLowEnergyController* controller = m_controller;
    connect(controller, &QLowEnergyController::stateChanged, this,
            [this](QLowEnergyController::ControllerState state) {
                qDebug() << "stateChanged" << int(state);
                if (state == QLowEnergyController::ConnectingState)
                    messageOccured(QObject::tr("Connecting to %1 ...").arg(m_device.name()));
            });
    connect(controller, &QLowEnergyController::connected, this, [controller] {
        qDebug() << "BluetoothLE::connected";
        controller->discoverServices();
    });
    connect(controller, &QLowEnergyController::serviceDiscovered, this,
            [](QBluetoothUuid const& uuid) { qDebug() << "serviceDiscovered:" << uuid; });
    connect(controller, &QLowEnergyController::discoveryFinished, this, &BluetoothLE::discoveryFinished);
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this, controller](QLowEnergyController::Error error) {
                qDebug() << "errOccured_" << error << controller->errorString();
                errorOccured(controller->errorString());
            });
    connect(controller, &QLowEnergyController::disconnected, this, [] { qDebug() << "BluetoothLE::disconnected"; });
    controller->connectToDevice();
}

void BluetoothLE::stop()
{
    // With no write unconfirmed, the stop is reported before this call returns; otherwise it comes
    // from written() or the timeout.
    if (m_pending > 0 && m_service != nullptr) {
        // A command sent just before closing (a reboot, say) still goes out.
        m_drain.start();
        return;
    }
    finishStop();
}

void BluetoothLE::send(QByteArray const& data)
{
    // m_write stays invalid until useCharacteristics() has chosen it, so data sent earlier is
    // dropped. During a drain new data is refused, or m_pending might not reach zero in time.
    if (m_service == nullptr || !m_write.isValid() || m_drain.isActive())
        return;
    ++m_pending;
    // The write must ask for a response: without one no characteristicWritten comes, and m_pending
    // would not go down.
    m_service->writeCharacteristic(m_write, data, QLowEnergyService::WriteWithResponse);
}

void BluetoothLE::discoveryFinished()
{
    qDebug() << "discoveryFinished";
    m_service = m_controller->createServiceObject(QBluetoothUuid(dataService), this);
    if (m_service == nullptr) {
        close();
        stopOccured();
        errorOccured(QObject::tr("Selected device is not Zavo Receiver"));
        return;
    }
    connect(m_service, &QLowEnergyService::stateChanged, this, &BluetoothLE::serviceStateChanged);
    connect(m_service, &QLowEnergyService::characteristicChanged, this,
            [this](QLowEnergyCharacteristic const&, QByteArray const& value) { rawDataReceived(value); });
    // The port counts as started here and not on connecting, since the device's output arrives
    // only once notifications are on.
    connect(m_service, &QLowEnergyService::descriptorWritten, this,
            [this](QLowEnergyDescriptor const&, QByteArray const& value) {
                qDebug() << "BluetoothLE::descriptorWritten:" << value.toHex();
                startOccured(description(), *m_mode);
            });
    connect(m_service, &QLowEnergyService::characteristicWritten, this, &BluetoothLE::written);
    // A failed write is finished as well. If it were not counted, a drain would wait for its full
    // time.
    connect(m_service, &QLowEnergyService::errorOccurred, this, [this](QLowEnergyService::ServiceError error) {
        if (error == QLowEnergyService::CharacteristicWriteError)
            written();
    });
    // Asked for after the handlers are connected; its result comes as the RemoteServiceDiscovered
    // state, which leads to useCharacteristics().
    m_service->discoverDetails(QLowEnergyService::FullDiscovery);
}

void BluetoothLE::serviceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "serviceStateChanged" << state;
    if (state == QLowEnergyService::InvalidService)
        errorOccured(QObject::tr("BluetoothLE: Invalid service"));
    else if (state == QLowEnergyService::RemoteServiceDiscovered)
        useCharacteristics();
}

void BluetoothLE::useCharacteristics()
{
    using bluetooth_le::Choice;
    QList<QLowEnergyCharacteristic> const characteristics = m_service->characteristics();
    // One candidate is added per characteristic, in the same order, so the indexes in Choice fit
    // both lists: a write() of 2 means characteristics.at(2), and a negative one means that none
    // fits.
    QList<Choice::Candidate> candidates;
    for (QLowEnergyCharacteristic const& characteristic : characteristics) {
        QLowEnergyDescriptor const configuration =
            characteristic.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        candidates.append({characteristic.properties(), configuration.isValid()});
    }
    Choice const choice = Choice::of(candidates);
    if (choice.write() >= 0)
        m_write = characteristics.at(choice.write());
    for (qsizetype const index : choice.notify()) {
        m_notify = characteristics.at(index).descriptor(
            QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        if (m_notify.isValid())
            m_service->writeDescriptor(m_notify, QByteArray::fromHex("0100"));
        else
            qDebug() << "notify is not valid";
    }
    if (!choice.complete()) {
        qDebug() << "write:" << m_write.isValid() << "notify:" << m_notify.isValid();
        m_controller->disconnectFromDevice();
        errorOccured(QObject::tr("This is not a Zavo Receiver"));
    }
}

void BluetoothLE::written()
{
    if (m_pending > 0)
        --m_pending;
    // With three writes unconfirmed at stop(), the confirmations take m_pending from 3 to 2, 1 and
    // 0, and the last one closes without waiting for the timer.
    if (m_pending == 0 && m_drain.isActive())
        finishStop();
}

void BluetoothLE::finishStop()
{
    close();
    stopOccured();
}

void BluetoothLE::close()
{
    m_drain.stop();
    m_pending = 0;
    m_notify = {};
    m_write = {};
    // The service may be the sender of the signal being handled, as when written() ends a drain,
    // so it is deleted later and not here. Clearing the pointer makes send() refuse data from now
    // on.
    if (m_service != nullptr) {
        m_service->disconnect(this);
        m_service->deleteLater();
        m_service = nullptr;
    }
    if (m_controller != nullptr) {
        // Only the discovery signals are cut, so that a discovery still running can't open a
        // service on a closed port. State changes and errors of the controller are still heard.
        disconnect(m_controller, &QLowEnergyController::serviceDiscovered, this, nullptr);
        disconnect(m_controller, &QLowEnergyController::discoveryFinished, this, nullptr);
        m_controller->disconnectFromDevice();
    }
}

QString BluetoothLE::description() const
{
    QString const info = m_mode->device().info();
    return info.isEmpty() ? m_device.name() : info;
}

} // namespace connection::port
