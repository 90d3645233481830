#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace razero::data::params::bluetooth {

// The PIN travels in field 3 of line 0 of the Bluetooth state answer; it
// never reaches the log.
class Pin
{
public:
    Pin() = delete;

    // The answer with the PIN field, if there is one, replaced by "****".
    static QByteArray masked(QByteArray const& body);
};

} // namespace razero::data::params::bluetooth
