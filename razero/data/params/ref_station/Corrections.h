#pragma once

#include "razero/data/params/ref_station/ICorrections.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace receiver::data::scripts {
class InteractiveSeq;
}

namespace razero::data::params::ref_station {

namespace corrections {
class Rtcm3ToBt2;
}

// Runs the eight commands of the correction set one after another, each
// after the answer tagged with the id of the one before. The run is a success
// only when every command was answered "ANS,CMD,OK"; any other answer makes
// it an error, reported once at the end; silence ends it by time-out. A run
// asked for while one is going on is ignored.
class Corrections : public QObject, public ICorrections
{
public:
    explicit Corrections(receiver::Signals& hub);
    ~Corrections() override;

    void attachObserver(ICorrectionsObserver* observer) override { m_observer = observer; }
    void sendRtcm3ToBt2() override;

private:
    void obtained(QByteArray const& rsp);
    void finished();
    void finishedByTimeout();

    receiver::Signals& m_signals;
    ICorrectionsObserver* m_observer = nullptr;
    std::unique_ptr<corrections::Rtcm3ToBt2> m_rtcm3ToBt2;
    std::unique_ptr<receiver::data::scripts::InteractiveSeq> m_seq;
    bool m_failed = false;
};

} // namespace razero::data::params::ref_station
