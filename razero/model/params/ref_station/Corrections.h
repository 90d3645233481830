#pragma once

#include "razero/data/params/ref_station/ICorrections.h"

#include <QObject>

namespace razero::model::params::ref_station {

// Turns the RTCM 3 corrections on at the port BT2 in one step.
class Corrections : public QObject, public razero::data::params::ref_station::ICorrectionsObserver
{
    Q_OBJECT

public:
    explicit Corrections(razero::data::params::ref_station::ICorrections& data);

    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void sendRtcm3ToBt2();
    void valid();
    void error();
    void timeout();
};

} // namespace razero::model::params::ref_station
