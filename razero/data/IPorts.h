#pragma once

#include "razero/data/ports/IData.h"
#include "razero/data/ports/IDisconnectObserver.h"
#include "receiver/data/control/IComplex.h"

#include <QByteArray>

namespace razero::data {

// The table of message outputs per port, and turning outputs off.
class IPorts
{
public:
    virtual ~IPorts() = default;

    // Turns off the output of the message on the port, named as the table
    // named them.
    virtual void turnOffMsg(QByteArray const& port, QByteArray const& message) = 0;
    // Turns off every output of the port.
    virtual void turnOffPort(QByteArray const& port) = 0;
    // The table just answered was read before the last turn-off went: the
    // receiver answers in order, so it shows what was turned off since.
    virtual bool older() const = 0;
    // The table, read again and again while it is shown: a read still out
    // serves the next request.
    virtual receiver::data::control::IComplex& complex() = 0;
    virtual ports::IData& data() = 0;
    // One observer; a later call replaces it.
    virtual void attachObserver(ports::IDisconnectObserver* observer) = 0;
};

} // namespace razero::data
