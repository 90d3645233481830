#pragma once

#include "receiver/data/tools/ntrip/client/ICorrections.h"
#include "receiver/data/tools/ntrip/client/ICorrectionsObserver.h"

#include <QObject>
#include <QString>

namespace receiver::model::tools::ntrip::client {

// The correction stream as the view shows it: running or not, and what came.
class Corrections : public QObject, public receiver::data::tools::ntrip::client::ICorrectionsObserver
{
    Q_OBJECT
    Q_PROPERTY(bool process READ process NOTIFY processChanged)
    Q_PROPERTY(quint64 packets READ packets NOTIFY packetsChanged)
    Q_PROPERTY(quint64 bytes READ bytes NOTIFY bytesChanged)
    Q_PROPERTY(QString dateLast READ dateLast NOTIFY dateLastChanged)

public:
    explicit Corrections(receiver::data::tools::ntrip::client::ICorrections& corrections);
    // The stream outlives its model and stops calling it.
    ~Corrections() override;

    bool process() const { return m_process; }
    quint64 packets() const { return m_packets; }
    quint64 bytes() const { return m_bytes; }
    QString dateLast() const { return m_dateLast; }

    void started() override;
    void stoped() override;
    void errorOccured(QString const& text) override;
    void arrivedUpdated(receiver::data::tools::ntrip::client::server::Arrived const& arrived) override;
    void nmeaRecovered() override;

signals:
    void request();
    void stop();
    void abort();
    void packetsChanged();
    void bytesChanged();
    void dateLastChanged();
    void processChanged();
    void error(QString err);
    // The GGA upload works again after the failure told by error(): that
    // text no longer holds.
    void recovered();

private:
    receiver::data::tools::ntrip::client::ICorrections& m_corrections;
    bool m_process = false;
    quint64 m_packets = 0;
    quint64 m_bytes = 0;
    QString m_dateLast;
};

} // namespace receiver::model::tools::ntrip::client
