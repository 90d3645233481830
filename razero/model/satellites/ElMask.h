#pragma once

#include "receiver/data/control/IEdit.h"
#include "receiver/data/control/IReadWriteObserver.h"

#include <QObject>
#include <QString>

namespace razero::model::satellites {

// The elevation mask behind the satellites model: `read()` after every read
// of the receiver's mask, also an unchanged one; a write the receiver
// confirms or refuses is read back, and an unanswered one gives `read()`
// with the mask last read, so that a view shows the receiver's mask again.
class ElMask : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT

public:
    explicit ElMask(receiver::data::control::IEdit& data);

    void request();
    void set(int value);
    // The text last read; empty after a disconnection.
    QString value() const;

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void read();

private:
    receiver::data::control::IEdit& m_data;
};

} // namespace razero::model::satellites
