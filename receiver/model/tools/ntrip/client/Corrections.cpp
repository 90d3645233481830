/*
 * Turns the callbacks of the correction stream into stored values and change signals, and passes
 * stop and abort on to the stream. The request signal is left to the owner, which holds the
 * request record that starting needs.
 */
#include "receiver/model/tools/ntrip/client/Corrections.h"

namespace receiver::model::tools::ntrip::client {

Corrections::Corrections(receiver::data::tools::ntrip::client::ICorrections& corrections)
    : m_corrections(corrections)
{
    m_corrections.attachObserver(this);
    connect(this, &Corrections::stop, this, [this] { m_corrections.stop(); });
    connect(this, &Corrections::abort, this, [this] { m_corrections.abort(); });
}

Corrections::~Corrections()
{
    m_corrections.attachObserver(nullptr);
}

void Corrections::started()
{
    m_process = true;
    emit processChanged();
}

void Corrections::stoped()
{
    m_process = false;
    emit processChanged();
}

void Corrections::errorOccured(QString const& text)
{
    // Leaves the running flag alone: only started() and stoped() change it, so it follows what the
    // stream reports and not what was asked of it.
    emit error(text);
}

void Corrections::arrivedUpdated(receiver::data::tools::ntrip::client::server::Arrived const& arrived)
{
    m_packets = arrived.packets;
    emit packetsChanged();
    m_bytes = arrived.bytes;
    emit bytesChanged();
    m_dateLast = arrived.dateLast;
    emit dateLastChanged();
}

void Corrections::nmeaRecovered()
{
    emit recovered();
}

} // namespace receiver::model::tools::ntrip::client
