/*
 * Runs a Bluetooth discovery and keeps its devices, state and last outcome for an observer. A call
 * to action() either stops the running scan or asks for permissions, whose finished signal leads
 * to scan(). The agent's signals then fill the list and end the scan as finished, canceled or
 * failed. Each ending sets the state members first and reports afterwards, because reportState()
 * reads nothing else.
 */
#include "connection/scanner/Bluetooth.h"

#include "connection/scanner/IBluetoothObserver.h"
#include "settings/connection/port/IBluetooth.h"

#include <QBluetoothDeviceDiscoveryAgent>

namespace connection::scanner {

Bluetooth::Bluetooth(settings::ISettingValue<bool>& listMode, settings::connection::port::IBluetooth& settings)
    : m_settings(settings)
    , m_info(listMode)
{
    // The object listens to its own signal, so keepDevice() writes the settings through this
    // connection.
    connect(this, &Bluetooth::saveDevice, this,
            [this](QBluetoothDeviceInfo const& device) { save(m_settings, device); });
    connect(&m_permissions, &bluetooth::Permissions::finished, this, &Bluetooth::scan);
}

Bluetooth::~Bluetooth()
{
    // The agent is a child, deleted by the QObject base after this class's members are gone; a
    // signal sent then must not reach the slots here.
    if (m_agent != nullptr)
        m_agent->disconnect(this);
}

void Bluetooth::attachObserver(IBluetoothObserver* observer)
{
    m_observer = observer;
}

int Bluetooth::count() const
{
    return m_info.count();
}

QString Bluetooth::deviceName(int index) const
{
    return m_info.deviceName(index);
}

QString Bluetooth::deviceAddress(int index) const
{
    return m_info.deviceAddress(index);
}

void Bluetooth::keepDevice(int index)
{
    emit saveDevice(m_info.device(index));
}

void Bluetooth::action()
{
    // Created and connected once, then reused, so a second scan does not deliver each device
    // twice.
    if (m_agent == nullptr) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &Bluetooth::discovered);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    if (error != QBluetoothDeviceDiscoveryAgent::NoError)
                        failed(m_agent->errorString());
                });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &Bluetooth::finished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &Bluetooth::canceled);
    }
    if (m_agent->isActive()) {
        // No report is made here; the canceled signal brings it.
        m_agent->stop();
        return;
    }
    emit m_permissions.check();
}

void Bluetooth::requestState()
{
    reportState();
}

bool Bluetooth::lowEnergy(QBluetoothDeviceInfo const& device)
{
    // Compared for equality rather than tested as a flag, so a device that speaks both classic
    // Bluetooth and LE gives false.
    return device.coreConfigurations() == QBluetoothDeviceInfo::LowEnergyCoreConfiguration
        && !device.serviceUuids().isEmpty();
}

void Bluetooth::save(settings::connection::port::IBluetooth& settings, QBluetoothDeviceInfo const& device)
{
    settings.name().setValue(device.name());
    settings.address().setValue(device.address().toString());
    settings.deviceClass().setValue(int(device.majorDeviceClass()));
    settings.lowEnergy().setValue(lowEnergy(device));
}

void Bluetooth::discovered(QBluetoothDeviceInfo const& device)
{
    m_info.add(device);
    if (m_info.shownAdded())
        devicesChanged();
}

void Bluetooth::failed(QString const& text)
{
    m_scanActive = false;
    m_end = End::Error;
    m_error = text;
    reportState();
}

void Bluetooth::finished()
{
    m_scanActive = false;
    m_end = End::None;
    reportState();
}

void Bluetooth::canceled()
{
    m_scanActive = false;
    m_end = End::Canceled;
    reportState();
}

void Bluetooth::scan()
{
    // The permission answer arrives by signal, and a scan may be running by then; going on would
    // empty its list.
    if (m_agent == nullptr || m_agent->isActive())
        return;
    m_info.clear();
    devicesChanged();
    m_scanActive = true;
    // Clears the previous outcome, so the report below also removes an old error text.
    m_end = End::None;
    reportState();
    m_agent->start(QBluetoothDeviceDiscoveryAgent::supportedDiscoveryMethods());
}

void Bluetooth::reportState()
{
    // The state members are kept even without an observer, so one attached later can catch up
    // through requestState().
    if (m_observer == nullptr)
        return;
    m_observer->stateChangeOccured(m_scanActive ? QObject::tr("Scanning...") : QObject::tr("Scan Devices"));
    switch (m_end) {
    case End::None:
        m_observer->errorChangeOccured(QString());
        break;
    case End::Canceled:
        m_observer->errorChangeOccured(QObject::tr("Interrupted by user"));
        break;
    case End::Error:
        m_observer->errorChangeOccured(m_error);
        break;
    }
}

void Bluetooth::devicesChanged()
{
    if (m_observer != nullptr)
        m_observer->devicesChangeOccured();
}

} // namespace connection::scanner
