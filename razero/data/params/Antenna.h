#pragma once

#include "razero/data/control/Exchange.h"
#include "razero/data/params/IAntenna.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace razero::data::params {

// Height, descriptor, setup id and serial number of the antenna.
//
// A read answer of four fields replaces the values; any other read answer
// keeps the last valid ones, and so does a record read while a write is out
// (the user's values are newer, and each write carries all four). Nothing is
// written before one valid read: an edit made before it is kept over the
// record read and written once it has come. A read the receiver leaves
// unanswered is reported and asked again; one it refuses is reported, and a
// new read asked for while that report is handled is not sent, so a caller
// that reads again on every failure does not loop. Refused before the
// receiver gave its record (the command may have come damaged), it is
// asked again after the turns' time-out, until stop(). A read asked for
// while one is out is that one. Descriptor and serial number are fields of
// a comma-separated answer: a value holding a comma, a line break or a
// control character is not sent and the status line says why.
class Antenna : public QObject, public IAntenna
{
public:
    explicit Antenna(receiver::Signals& hub);
    ~Antenna() override;

    void attachObserver(receiver::data::control::IReadWriteObserver* observer) override { m_observer = observer; }
    void request() override;
    void stop() override;
    void send() override;
    double height() const override { return m_height; }
    void setHeight(double value) override { edit(Height, m_height, value); }
    QString descriptor() const override { return m_descriptor; }
    void setDescriptor(QString const& value) override { edit(Descriptor, m_descriptor, value); }
    long long setupId() const override { return m_setupId; }
    void setSetupId(long long value) override { edit(SetupId, m_setupId, value); }
    QString serialNum() const override { return m_serialNum; }
    void setSerialNum(QString const& value) override { edit(SerialNum, m_serialNum, value); }

private:
    enum Field { Height = 1, Descriptor = 2, SetupId = 4, SerialNum = 8 };

    template <typename T>
    void edit(Field field, T& member, T const& value)
    {
        member = value;
        m_edited |= field;
    }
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
    // Asks again after a refusal before the first record.
    QTimer m_again;
    // Asked for and not stopped since.
    bool m_asking = false;
    bool m_read = false;
    // The fields the user set since the last record read, and whether a
    // write waits for the first record.
    int m_edited = 0;
    bool m_writeOnRead = false;
    bool m_reportingRefusal = false;
};

} // namespace razero::data::params
