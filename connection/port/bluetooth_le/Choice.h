#pragma once

#include <QList>
#include <QLowEnergyCharacteristic>

namespace connection::port::bluetooth_le {

// Which characteristics of the data service the port uses: the last one that
// can be written carries the commands; every other one that notifies carries
// the receiver's output once its configuration descriptor is written.
class Choice
{
public:
    // What the choice needs to know of one characteristic.
    struct Candidate
    {
        QLowEnergyCharacteristic::PropertyTypes properties;
        bool descriptorValid = false; // its client characteristic configuration
    };

    static Choice of(QList<Candidate> const& candidates);

    // Index of the write characteristic, -1 when there is none.
    qsizetype write() const { return m_write; }
    // Indexes of the notifying characteristics, in service order.
    QList<qsizetype> const& notify() const { return m_notify; }
    // Both a write characteristic and a valid notification descriptor (the
    // one taken last) are there.
    bool complete() const;

private:
    qsizetype m_write = -1;
    QList<qsizetype> m_notify;
    bool m_lastDescriptorValid = false;
};

} // namespace connection::port::bluetooth_le
