/*
 * Stands between the views and the Bluetooth scanner. Requests from the views go to the scanner,
 * and its answers come back through the observer methods, which keep the text and announce it.
 * Picking a row has the scanner store the device and then raises deviceKeeped.
 */
#include "connection/model/port/Bluetooth.h"

#include "connection/scanner/IBluetooth.h"

namespace connection::model::port {

Bluetooth::Bluetooth(scanner::IBluetooth& scanner, settings::ISettingValue<bool>& listMode, QObject* parent)
    : QObject(parent)
    , m_scanner(scanner)
    , m_listMode(listMode)
{
    m_scanner.attachObserver(this);
    connect(this, &Bluetooth::action, this, [this] { m_scanner.action(); });
    connect(this, &Bluetooth::requestState, this, [this] { m_scanner.requestState(); });
    // Another list mode can renumber the rows, so row 2 may come to mean another device; the
    // selection is dropped rather than carried over.
    connect(this, &Bluetooth::filterChanged, this, [this] {
        unselect();
        if (m_scanner.count() == 0)
            unselect();
        emit devicesChanged();
    });
}

// The scanner must still be alive here, since it is told to forget this observer.
Bluetooth::~Bluetooth()
{
    m_scanner.attachObserver(nullptr);
}

void Bluetooth::setSelectedIndex(qsizetype index)
{
    m_selectedIndex = index;
    emit selectedIndexChanged();
    // A row outside the list stores nothing.
    if (index < 0 || index >= m_scanner.count())
        return;
    m_scanner.keepDevice(int(index));
    emit deviceKeeped();
}

int Bluetooth::devices() const
{
    return m_scanner.count();
}

QString Bluetooth::state() const
{
    // A separate flag marks the first report, so a reported empty text is shown as empty and not
    // replaced by the default.
    return m_stateKnown ? m_state : tr("Scan Devices");
}

void Bluetooth::setFilter(bool filter)
{
    m_listMode.setValue(filter);
    emit filterChanged();
}

QString Bluetooth::deviceName(int index) const
{
    return m_scanner.deviceName(index);
}

QString Bluetooth::deviceAddress(int index) const
{
    return m_scanner.deviceAddress(index);
}

void Bluetooth::devicesChangeOccured()
{
    // Cleared before devicesChanged, so that views reading the new count of 0 find no row
    // selected.
    if (m_scanner.count() == 0)
        unselect();
    emit devicesChanged();
}

void Bluetooth::stateChangeOccured(QString const& text)
{
    m_state = text;
    m_stateKnown = true;
    emit stateChanged();
}

void Bluetooth::errorChangeOccured(QString const& text)
{
    m_error = text;
    emit errorChanged();
}

void Bluetooth::unselect()
{
    m_selectedIndex = -1;
    emit selectedIndexChanged();
}

} // namespace connection::model::port
