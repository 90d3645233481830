#pragma once

#include "razero/data/params/bluetooth/params/IObserver.h"
#include "razero/data/params/ref_station/ICorrectionsObserver.h"
#include "razero/data/params/wifi/INetworksObserver.h"
#include "razero/data/params/wifi/IObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IReadWriteObserver.h"

#include <QStringList>

#include <functional>

// Observers that write every call they get into a list, so a test sees what
// was reported, how often and in which order.
namespace test {

struct Calls : QStringList
{
    // Runs inside a report, as a model reacting at once would.
    std::function<void(QString const&)> react;

    void add(QString const& call)
    {
        append(call);
        if (react)
            react(call);
    }
};

struct ReadWrite : receiver::data::control::IReadWriteObserver
{
    Calls calls;
    void dataUpdated() override { calls.add("dataUpdated"); }
    void validSendOccured() override { calls.add("valid"); }
    void errorSendOccured() override { calls.add("error"); }
    void timeoutOccured() override { calls.add("timeout"); }
};

struct ReadOnly : receiver::data::control::IReadOnlyObserver
{
    Calls calls;
    void dataUpdated() override { calls.add("dataUpdated"); }
    void errorOccured() override { calls.add("errorOccured"); }
};

// The verdicts of a setter; the observer interfaces of the Bluetooth and the
// Wi-Fi setters and of the correction set share the three operations.
template <typename Interface>
struct Verdicts : Interface
{
    Calls calls;
    void validSendOccured() override { calls.add("valid"); }
    void errorSendOccured() override { calls.add("error"); }
    void timeoutOccured() override { calls.add("timeout"); }
};

using BluetoothVerdicts = Verdicts<razero::data::params::bluetooth::params::IObserver>;
using WifiVerdicts = Verdicts<razero::data::params::wifi::IObserver>;
using CorrectionsVerdicts = Verdicts<razero::data::params::ref_station::ICorrectionsObserver>;

struct Scan : razero::data::params::wifi::INetworksObserver
{
    Calls calls;
    void dataUpdated() override { calls.add("dataUpdated"); }
    void errorOccured() override { calls.add("errorOccured"); }
    void timeoutOccured() override { calls.add("timeout"); }
};

} // namespace test
