/*
 * Fakes for the NTRIP client's two receiver-side interfaces and for the observer of its correction
 * stream. Calls made by the tested code are stored in public members for the test to compare, and
 * nothing is answered by itself: the test answers through the stored observer pointer. That
 * pointer is null until attachObserver() is called, so attaching comes first.
 */
#pragma once

#include "receiver/data/tools/ntrip/client/ICorrectionsObserver.h"
#include "receiver/data/tools/ntrip/client/corrections/IFormat.h"
#include "receiver/data/tools/ntrip/client/corrections/INmea.h"

#include <QList>
#include <QStringList>

namespace fakes {

using receiver::data::tools::ntrip::client::server::Arrived;
using receiver::data::tools::ntrip::client::server::Input;
using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;

// The receiver's format switch: records what it was asked; the test answers.
struct Format : receiver::data::tools::ntrip::client::corrections::IFormat
{
    // The pointer is borrowed, not owned, and a later call replaces it.
    void attachObserver(receiver::data::tools::ntrip::client::corrections::IFormatObserver* o) override { observer = o; }
    void send(Input::DataFormat format) override { sent.append(format); }

    receiver::data::tools::ntrip::client::corrections::IFormatObserver* observer = nullptr;
    QList<Input::DataFormat> sent;
};

// The receiver's GGA source: records starts and stops; the test answers.
struct Nmea : receiver::data::tools::ntrip::client::corrections::INmea
{
    void attachObserver(receiver::data::tools::ntrip::client::corrections::INmeaObserver* o) override { observer = o; }
    // A repeated start is recorded too, even while running is already true.
    void start(Period period) override { starts.append(period); running = true; }
    void stop() override { ++stops; running = false; }

    receiver::data::tools::ntrip::client::corrections::INmeaObserver* observer = nullptr;
    QList<Period> starts;
    int stops = 0;
    bool running = false;
};

// What the stream tells its model, in order.
struct CorrectionsObserver : receiver::data::tools::ntrip::client::ICorrectionsObserver
{
    void started() override { events.append(QStringLiteral("started")); }
    void stoped() override { events.append(QStringLiteral("stoped")); }
    // Both lists grow together, so the n-th "error" event belongs to the n-th text.
    void errorOccured(QString const& text) override
    {
        events.append(QStringLiteral("error"));
        errors.append(text);
    }
    // Only the latest value is kept, while events gains an entry per update.
    void arrivedUpdated(Arrived const& a) override
    {
        events.append(QStringLiteral("arrived"));
        arrived = a;
    }
    void nmeaRecovered() override { events.append(QStringLiteral("recovered")); }

    QStringList events;
    QStringList errors;
    Arrived arrived;
};

} // namespace fakes
