#pragma once

#include "razero/data/control/Exchange.h"
#include "razero/data/params/IAntenna.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QObject>

namespace razero::data::params {

// Height, descriptor, setup id and serial number of the antenna.
//
// A read answer of four fields replaces the values; any other read answer
// keeps the last valid ones, and so does a record read before a write still
// out or a later read (the user's values are newer, and each write carries
// all four). Nothing is written before one valid read. A read the receiver refuses or leaves
// unanswered is reported once; a new read asked for while that report is
// being handled is not sent, so a caller that reads again on every failure
// does not loop. Descriptor and serial number are fields of a comma-separated
// answer: a value holding a comma, a line break or a control character is not
// sent and the status line says why.
class Antenna : public QObject, public IAntenna
{
public:
    explicit Antenna(receiver::Signals& hub);
    ~Antenna() override;

    void attachObserver(receiver::data::control::IReadWriteObserver* observer) override { m_observer = observer; }
    void request() override;
    void send() override;
    double height() const override { return m_height; }
    void setHeight(double value) override { m_height = value; }
    QString descriptor() const override { return m_descriptor; }
    void setDescriptor(QString const& value) override { m_descriptor = value; }
    long long setupId() const override { return m_setupId; }
    void setSetupId(long long value) override { m_setupId = value; }
    QString serialNum() const override { return m_serialNum; }
    void setSerialNum(QString const& value) override { m_serialNum = value; }

private:
    void answered(QByteArray const& body, control::Exchange::Kind kind);
    void silence(control::Exchange::Kind given);
    void readFailed(bool timeout);

    receiver::Signals& m_signals;
    receiver::data::control::IReadWriteObserver* m_observer = nullptr;
    double m_height = 0;
    QString m_descriptor;
    long long m_setupId = 0;
    QString m_serialNum;
    // The texts of the last record read or written, restored when an edit
    // is refused so that later edits are not refused with it.
    QString m_goodDescriptor;
    QString m_goodSerialNum;
    receiver::protocol::Command const m_command;
    control::Exchange* const m_exchange;
    bool m_read = false;
    bool m_reportingReadFailure = false;
};

} // namespace razero::data::params
