#pragma once

#include "razero/data/params/ref_station/IPosition.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/model/control/Position.h"
#include "settings/receiver/control/IPosition.h"

#include <QObject>

namespace razero::model::params::ref_station {

// The reference position: typed or taken from one fix (coord), then sent.
// The receiver's own reference position is never read back.
class Position : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::Position* coord READ coord CONSTANT)

public:
    Position(settings::receiver::control::IPosition& stored, razero::data::params::ref_station::IPosition& data);

    receiver::model::control::Position* coord() { return &m_coord; }

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void send();
    void interruptedByTimeout();
    void validSendFinished();
    void errorSendFinished();

private:
    receiver::model::control::Position m_coord;
};

} // namespace razero::model::params::ref_station
