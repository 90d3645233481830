/*
 * Sorts a service's characteristics in one pass into an index to write to and a list of indexes to
 * listen on.
 */
#include "connection/port/bluetooth_le/Choice.h"

namespace connection::port::bluetooth_le {

Choice Choice::of(QList<Candidate> const& candidates)
{
    Choice choice;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        Candidate const& candidate = candidates.at(i);
        // Write is tested first, so a characteristic with both properties never joins the
        // notifying list.
        if (candidate.properties.testFlag(QLowEnergyCharacteristic::Write)) {
            choice.m_write = i;
        } else if (candidate.properties.testFlag(QLowEnergyCharacteristic::Notify)) {
            choice.m_notify.append(i);
            choice.m_lastDescriptorValid = candidate.descriptorValid;
        }
    }
    return choice;
}

bool Choice::complete() const
{
    return m_write >= 0 && !m_notify.isEmpty() && m_lastDescriptorValid;
}

} // namespace connection::port::bluetooth_le
