#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/IEdit.h"
#include "receiver/data/control/IReadWriteObserver.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace razero::data::satellites {

// The receiver's elevation mask: the parameter as `edit` reads and writes
// it, with two differences: every answer to a read is reported to the
// observer, also one that repeats the value read before, so that a view
// shows the receiver's mask after each read; and a write the receiver
// refuses or leaves unanswered is told on the status line. A verdict after
// the time-out replaces its text: a refusal with its own, an acceptance
// withdraws it (hub `withdrawn`).
class ElMask : public QObject, public receiver::data::control::IEdit, private receiver::data::control::IReadWriteObserver
{
public:
    ElMask(receiver::Signals& hub, std::unique_ptr<receiver::data::control::IEdit> edit);
    ~ElMask() override;

    ElMask(ElMask const&) = delete;
    ElMask& operator=(ElMask const&) = delete;

    void attachObserver(receiver::data::control::IReadWriteObserver* observer) override;
    void request() override;
    void set(QString const& value) override;
    utils::data::control::IString const& data() const override;

private:
    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

    void responsed(QByteArray const& body, QByteArray const& prefix);
    void stopWaiting();

    receiver::Signals& m_hub;
    std::unique_ptr<receiver::data::control::IEdit> const m_edit;
    receiver::data::control::IReadWriteObserver* m_observer = nullptr;
    // Set while a read is waiting for its answer.
    QMetaObject::Connection m_reading;
    // The answer being read has been reported already (its value changed).
    bool m_reported = false;
    // The status line was told of a time-out, and no verdict came since.
    bool m_timedOut = false;
};

} // namespace razero::data::satellites
