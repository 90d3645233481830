/*
 * Keeps a sorted snapshot of the ports its source returns and answers lookups from it by index or
 * name. The snapshot starts empty, so nothing is found before the first countChanged(). An index
 * stays good only until countChanged() returns true, as the list is then replaced.
 */
#include "connection/scanner/SerialPort.h"

#include "utils/sort/Num.h"

#include <QDebug>

#include <algorithm>

namespace connection::scanner {

SerialPort::SerialPort(Source source)
    : m_source(std::move(source))
{
}

qint64 SerialPort::count() const
{
    return m_ports.size();
}

QString SerialPort::portName(qint64 index) const
{
    return contains(index) ? m_ports.at(index).portName : QString();
}

QStringList SerialPort::portNames() const
{
    QStringList names;
    names.reserve(m_ports.size());
    for (serial_port::Entry const& port : m_ports)
        names.append(port.portName);
    return names;
}

ISerialPort::Info SerialPort::info(qint64 index) const
{
    return contains(index) ? m_ports.at(index).info : Info{};
}

QString SerialPort::shortInfo(qint64 index) const
{
    if (!contains(index)) {
        qDebug() << "serial port index out of range:" << index << "of" << m_ports.size();
        return {};
    }
    Info const& info = m_ports.at(index).info;
    if (!info.description.isEmpty() && !info.manufacturer.isEmpty())
        return QStringLiteral("%1, %2").arg(info.description, info.manufacturer);
    // With only one of the two texts present, that one is returned without a comma.
    return info.description.isEmpty() ? info.manufacturer : info.description;
}

bool SerialPort::countChanged()
{
    QList<serial_port::Entry> ports = m_source();
    // Sorting comes before the comparison, so the same ports reported in another order do not
    // count as a change.
    std::stable_sort(ports.begin(), ports.end(), [](serial_port::Entry const& a, serial_port::Entry const& b) {
        return utils::sort::Num::pred(a.portName, b.portName, true);
    });
    // One port swapped for another is a change though the count stays equal; new details under the
    // same names are not, and the old ones are kept.
    bool const same = std::equal(ports.cbegin(), ports.cend(), m_ports.cbegin(), m_ports.cend(),
                                 [](serial_port::Entry const& a, serial_port::Entry const& b) {
                                     return a.portName == b.portName;
                                 });
    if (same)
        return false;
    m_ports = std::move(ports);
    return true;
}

qint64 SerialPort::indexCurrentPort(QStringView name) const
{
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        if (m_ports.at(i).portName == name)
            return i;
    }
    // An unknown name gives 0, the same as the first port, even when the list is empty.
    return 0;
}

} // namespace connection::scanner
