/*
 * Keeps the list of ports and the chosen index in step with the scanner and the stored port name.
 * The update() signal runs rescan(), which refreshes the list when the scan has changed and looks
 * up the stored name in it. The indexChanged() signal runs keep(), which stores the name and info
 * found at the index, so a choice through setIndex() and a changed scan both end there.
 */
#include "connection/model/port/serial_port/Port.h"

#include "connection/scanner/ISerialPort.h"
#include "utils/Language.h"

namespace connection::model::port::serial_port {

Port::Port(settings::ISettingValue<QString>& portName, scanner::ISerialPort& scanner, QObject* parent)
    : QObject(parent)
    , m_portName(portName)
    , m_scanner(scanner)
    , m_info(this)
{
    connect(this, &Port::update, this, &Port::rescan);
    connect(this, &Port::indexChanged, this, &Port::keep);
    // The name is read in the language of the moment, also after a switch.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Port::nameChanged);
}

QString Port::name() const
{
    return QObject::tr("Port");
}

void Port::setIndex(qsizetype index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

QString Port::valueInfo(qsizetype index) const
{
    return m_scanner.shortInfo(index);
}

void Port::rescan()
{
    if (m_scanner.countChanged()) {
        m_values = m_scanner.portNames();
        emit valuesChanged();
        qsizetype const current = m_scanner.indexCurrentPort(m_portName.value());
        if (current != m_index)
            m_index = current;
        // Sent even when the index is the same, as keep() must read the info again from the new
        // scan.
        emit indexChanged();
    }
    emit nameChanged();
}

void Port::keep()
{
    m_portName.setValue(m_scanner.portName(m_index));
    m_info.set(m_scanner.info(m_index));
    emit indexUpdated();
}

} // namespace connection::model::port::serial_port
