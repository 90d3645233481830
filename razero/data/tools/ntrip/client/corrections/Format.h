#pragma once

#include "receiver/Signals.h"
#include "receiver/data/tools/ntrip/client/corrections/IFormat.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

namespace razero::data::tools::ntrip::client::corrections {

// The receiver's mode word for a correction format: "RTCMV3", "RTCM",
// "CMR", "COMPASS", "AUTO", "GENERIC" ("GENERIC", after a debug line, for
// any other value).
QByteArray dataFormatToMode(receiver::data::tools::ntrip::client::server::Input::DataFormat format);

// Switches the rover's correction input of a Razero receiver (its "SPM"
// parameter) and waits for the receiver to confirm it.
class Format : public QObject, public receiver::data::tools::ntrip::client::corrections::IFormat
{
    Q_OBJECT

public:
    // timeout: the period of the answer waiter, which gives up after two.
    explicit Format(receiver::Signals& hub, int timeout = 2000);

    void attachObserver(receiver::data::tools::ntrip::client::corrections::IFormatObserver* observer) override;
    void send(receiver::data::tools::ntrip::client::server::Input::DataFormat format) override;

private:
    void responsed(QByteArray const& value, QByteArray const& prefix);
    void expired();
    void failed(QString const& text);

    receiver::Signals& m_hub;
    receiver::data::tools::ntrip::client::corrections::IFormatObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command{"Spm", "SPM"};
    utils::ResponseWaiter m_waiter;
    QMetaObject::Connection m_subscription;
};

} // namespace razero::data::tools::ntrip::client::corrections
