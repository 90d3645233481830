#include "connection/Instance.h"

#include "connection/port/Bluetooth.h"
#include "connection/port/BluetoothLE.h"
#include "connection/port/Network.h"
#include "connection/port/SerialPort.h"
#include "connection/port/start_mode/settings/Bluetooth.h"
#include "connection/port/start_mode/settings/Network.h"
#include "connection/port/start_mode/settings/SerialPort.h"
#include "settings/IConnection.h"
#include "settings/connection/IPort.h"
#include "settings/connection/port/IBluetooth.h"
#include "settings/connection/port/INetwork.h"
#include "settings/connection/port/ISerialPort.h"
#include "settings/connection/port/IStartModes.h"
#include "settings/connection/port/ITcp.h"

#include <QDebug>

#include <type_traits>

namespace connection {

namespace {

namespace mode = port::start_mode::settings;

// The start mode of one kind, for New and Last, or for a recent entry.
template <template <typename> class Kind, typename Mode>
std::unique_ptr<Kind<Mode>> makeMode(settings::IConnection& settings, qint64 index)
{
    if constexpr (std::is_same_v<Mode, mode::Recent>)
        return std::make_unique<Kind<Mode>>(settings.source(), settings.port(), index);
    else
        return std::make_unique<Kind<Mode>>(settings.source(), settings.port());
}

// Whether a last connection of this kind was ever chosen: a serial port
// with a name, a Bluetooth device with an address, a network end point with
// a host. Kinds outside the three are left to the start to refuse.
bool chosen(settings::IConnection& settings, int kind)
{
    auto& port = settings.port();
    switch (kind) {
    case settings::connection::ISource::SerialPort:
        return !port.serialPort().lastConnection().portName().value().isEmpty();
    case settings::connection::ISource::Bluetooth:
        return !port.bluetooth().lastConnection().address().value().isEmpty();
    case settings::connection::ISource::Network:
        return !port.network().lastConnection().tcp().host().value().trimmed().isEmpty();
    default:
        return true;
    }
}

} // namespace

Instance::Instance(settings::IConnection& settings, IObserver& observer)
    : m_settings(settings)
    , m_observer(observer)
{
}

Instance::~Instance() = default;

void Instance::startNew()
{
    start<mode::New>(m_settings.source().newConnection().value());
}

void Instance::startLast()
{
    int const kind = m_settings.source().lastConnection().value();
    if (!chosen(m_settings, kind)) {
        // A first start: nothing to open and nothing to complain about; the
        // connection is reported closed, as after any attempt that did not
        // open a port.
        qDebug() << "no last connection to open";
        if (m_port) {
            // Its stop reports the closing.
            m_port->stop();
            m_port.reset();
        } else {
            m_observer.stopOccured();
        }
        return;
    }
    start<mode::Last>(kind);
}

void Instance::startRecent(qint64 index)
{
    start<mode::Recent>(m_settings.port().recent().source(index), index);
}

void Instance::stop()
{
    if (m_port)
        m_port->stop();
}

void Instance::send(QByteArray const& data)
{
    if (m_port)
        m_port->send(data);
}

template <typename Mode>
void Instance::start(int kind, qint64 index)
{
    if (m_port) {
        m_port->stop();
        m_port.reset();
    }
    switch (kind) {
    case settings::connection::ISource::SerialPort:
        m_port = std::make_unique<port::SerialPort>(m_observer, makeMode<mode::SerialPort, Mode>(m_settings, index));
        break;
    case settings::connection::ISource::Bluetooth: {
        auto startMode = makeMode<mode::Bluetooth, Mode>(m_settings, index);
        if (startMode->device().lowEnergy().value())
            m_port = std::make_unique<port::BluetoothLE>(m_observer, std::move(startMode));
        else
            m_port = std::make_unique<port::Bluetooth>(m_observer, std::move(startMode));
        break;
    }
    case settings::connection::ISource::Network:
        m_port = std::make_unique<port::Network>(m_observer, makeMode<mode::Network, Mode>(m_settings, index));
        break;
    default:
        qDebug() << "unexpected error";
        return;
    }
    m_port->start();
}

} // namespace connection
