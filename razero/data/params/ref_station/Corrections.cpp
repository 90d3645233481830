/*
 * Sends the correction commands through one sequence object and folds their answers into a single
 * result. obtained() notes a bad answer in m_failed without stopping the run; the end of the run,
 * normal or by time-out, resets that flag and tells the observer.
 */
#include "razero/data/params/ref_station/Corrections.h"

#include "razero/data/control/Helper.h"
#include "razero/data/params/ref_station/corrections/Rtcm3ToBt2.h"
#include "receiver/data/scripts/InteractiveSeq.h"

namespace razero::data::params::ref_station {

using receiver::data::scripts::InteractiveSeq;

Corrections::Corrections(receiver::Signals& hub)
    : m_signals(hub)
{
}

// Defined here because the unique_ptr members need complete types to delete.
Corrections::~Corrections() = default;

void Corrections::sendRtcm3ToBt2()
{
    if (!m_rtcm3ToBt2)
        m_rtcm3ToBt2 = std::make_unique<corrections::Rtcm3ToBt2>();
    // Created and connected once, then kept: connecting again at each run would deliver every
    // answer more than once.
    if (!m_seq) {
        m_seq = std::make_unique<InteractiveSeq>(m_signals);
        connect(m_seq.get(), &InteractiveSeq::rspObtained, this,
                [this](QByteArray const&, QByteArray const& rsp) { obtained(rsp); });
        connect(m_seq.get(), &InteractiveSeq::finished, this, &Corrections::finished);
        connect(m_seq.get(), &InteractiveSeq::finishedByTimeout, this, &Corrections::finishedByTimeout);
    }
    m_seq->process(m_rtcm3ToBt2->cmds(), m_rtcm3ToBt2->ids());
}

void Corrections::obtained(QByteArray const& rsp)
{
    // An answer that yields no value counts as a failure, like one that yields false.
    static auto const verdict = razero::data::control::Helper::fnSendRsp();
    if (!verdict(rsp).value_or(false))
        m_failed = true;
}

void Corrections::finished()
{
    bool const failed = m_failed;
    // Reset before the observer is called, so a run started from its callback begins with no
    // failure noted.
    m_failed = false;
    if (!m_observer)
        return;
    if (failed)
        m_observer->errorSendOccured();
    else
        m_observer->validSendOccured();
}

void Corrections::finishedByTimeout()
{
    m_failed = false;
    if (m_observer)
        m_observer->timeoutOccured();
}

} // namespace razero::data::params::ref_station
