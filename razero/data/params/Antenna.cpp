/*
 * Keeps one four-field antenna record in step with the receiver. request() and send() pass
 * commands to m_exchange, which comes back through answered() or silence(), and the observer
 * learns the outcome. Until a first valid read sets m_read, send() only asks for the record, and
 * answered() calls it again once the record is in.
 */
#include "razero/data/params/Antenna.h"

#include "razero/data/control/Exchange.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/LineValue.h"
#include "receiver/data/control/PollTurns.h"
#include "utils/Format.h"
#include "utils/Seq.h"
#include "utils/View.h"

#include <QDebug>

#include <utility>

namespace razero::data::params {

using Format = razero::protocol::command::Format;
using receiver::data::control::LineValue;

// m_exchange is built from m_command.id, so m_command must stay declared before it.
Antenna::Antenna(receiver::Signals& hub)
    : m_signals(hub)
    , m_command("ANTPAR", "ANT,PAR")
    , m_exchange(new control::Exchange(
          hub, m_command.id, 2000, 2,
          [this](QByteArray const& body, control::Exchange::Kind kind) { answered(body, kind); },
          [this](control::Exchange::Kind given) { silence(given); }, this))
{
    m_again.setSingleShot(true);
    connect(&m_again, &QTimer::timeout, this, &Antenna::request);
    connect(&hub, &receiver::Signals::disconnected, this, &Antenna::stop);
}

Antenna::~Antenna() = default;

void Antenna::request()
{
    // Leaving this early also leaves m_asking and a repeat already set on m_again as they were, so
    // the delayed read still takes place.
    if (m_reportingRefusal) {
        qDebug() << "antenna parameters: the refused read is not asked again at once";
        return;
    }
    m_asking = true;
    // This read replaces a repeat still pending.
    m_again.stop();
    m_exchange->read(Format::getCommand(m_command));
}

void Antenna::stop()
{
    // A read already out is not called back; if it is refused, readFailed() finds this flag false
    // and sets no repeat.
    m_asking = false;
    m_again.stop();
}

void Antenna::send()
{
    if (!m_read) {
        // The other values are not the receiver's yet: writing them would
        // replace its antenna record with defaults. The edit goes with the
        // record once it is read.
        m_writeOnRead = true;
        request();
        return;
    }
    QByteArray const descriptor = m_descriptor.toLatin1();
    QByteArray const serialNum = m_serialNum.toLatin1();
    // Checked on the original strings, because toLatin1() has already lost whatever does not fit.
    bool const latin1 = LineValue::latin1(m_descriptor) && LineValue::latin1(m_serialNum);
    if (!latin1 || !LineValue::safeField(descriptor) || !LineValue::safeField(serialNum)) {
        emit m_signals.error(latin1 ? LineValue::refusedFieldText() : LineValue::notLatin1Text());
        // Only the two texts go back; an edited height or setup id stays.
        m_descriptor = m_goodDescriptor;
        m_serialNum = m_goodSerialNum;
        if (m_observer)
            m_observer->dataUpdated();
        return;
    }
    m_goodDescriptor = m_descriptor;
    m_goodSerialNum = m_serialNum;
    // The same field order as in the read answer. The height is written with six decimals, so 1.5
    // becomes 1.500000.
    QByteArray const value = utils::seq::fmt(QByteArray::number(m_height, 'f', 6), ',', descriptor, ',',
                                             QByteArray::number(m_setupId), ',', serialNum);
    m_exchange->write(Format::setCommand(m_command, value));
}

void Antenna::answered(QByteArray const& body, control::Exchange::Kind kind)
{
    // The answer to a write changes no stored value; it only tells the observer, if there is one.
    if (kind == control::Exchange::Kind::Write) {
        if (!m_observer)
            return;
        if (body == "ANS,CMD,OK")
            m_observer->validSendOccured();
        else
            m_observer->errorSendOccured();
        return;
    }
    if (body == "ANS,CMD,FAILED")
        return readFailed(false);
    // A record read before a later read or a write still out is older than
    // what the user set since: the values stay.
    if (!m_exchange->latest())
        return;
    QList<QByteArrayView> const parts = utils::View::split(body, ',');
    // The count must be exact: a comma inside a text would give five parts and shift the fields,
    // which is why send() refuses such texts.
    if (parts.size() != 4) {
        qDebug() << "antenna parameters: not four fields, the last values stay:" << body;
        if (m_observer)
            m_observer->dataUpdated();
        return;
    }
    // An edit waiting for the first record is kept over it.
    int const kept = m_writeOnRead ? m_edited : 0;
    // With height and setup id edited, m_edited is 1 + 4 = 5: those two stay while descriptor and
    // serial number come from the record. With no write waiting, kept is 0 and all four are
    // replaced. A number that cannot be read becomes 0.
    if (!(kept & Height))
        m_height = utils::Format::toDouble(parts.at(0)).value_or(0);
    if (!(kept & Descriptor))
        m_descriptor = QString::fromLatin1(parts.at(1));
    if (!(kept & SetupId))
        m_setupId = utils::Format::toInt(parts.at(2)).value_or(0);
    if (!(kept & SerialNum))
        m_serialNum = QString::fromLatin1(parts.at(3).trimmed());
    // Taken from the record even where an edit was kept, so that if send() refuses the edit below,
    // it falls back to what the receiver holds.
    m_goodDescriptor = QString::fromLatin1(parts.at(1));
    m_goodSerialNum = QString::fromLatin1(parts.at(3).trimmed());
    m_read = true;
    m_edited = 0;
    if (m_observer)
        m_observer->dataUpdated();
    // The flag is cleared before the call, and m_read is already set, so send() goes on to write
    // instead of asking for the record again.
    if (std::exchange(m_writeOnRead, false))
        send();
}

// A silent write leaves the edited values in place and is only reported.
void Antenna::silence(control::Exchange::Kind given)
{
    if (given == control::Exchange::Kind::Read)
        return readFailed(true);
    if (m_observer)
        m_observer->timeoutOccured();
}

// Common end of a failed read. Only a refusal starts m_again, and only while no record has come
// and stop() has not been called; this happens even without an observer.
void Antenna::readFailed(bool timeout)
{
    // Refused before the receiver gave its record: the command may have
    // come damaged.
    if (!timeout && !m_read && m_asking)
        m_again.start(int(receiver::data::control::PollTurns::of(m_signals).hold()));
    if (!m_observer)
        return;
    if (timeout) {
        m_observer->timeoutOccured();
        return;
    }
    m_reportingRefusal = true;
    m_observer->errorSendOccured();
    m_reportingRefusal = false;
}

} // namespace razero::data::params
