/*
 * Keeps the open state of the firmware section, and passes the hub, the serial-port check and the
 * line rate to the uploader it owns.
 */
#include "razeroModem/model/tools/Firmware.h"

namespace razero_modem::model::tools {

Firmware::Firmware(receiver::Signals& hub, std::function<bool()> serialPort, std::function<qint32()> lineRate)
    : m_fwLoader(hub, std::move(serialPort))
{
    m_fwLoader.setLineRate(std::move(lineRate));
}

void Firmware::setExpanded(bool value)
{
    if (value == m_expanded)
        return;
    m_expanded = value;
    emit expandedChanged();
}

} // namespace razero_modem::model::tools
