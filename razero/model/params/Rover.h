#pragma once

#include "razero/data/params/IRover.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The rover section: one signal per correction format. The chosen format is
// sent and never read back.
class Rover : public receiver::model::control::ExpandedObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT

public:
    Rover(settings::ui::IExpanded& expanded, razero::data::params::IRover& data);

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void generic();
    void rtcm3();
    void rtcm();
    void cmr();
    void compass();
    void auto_();
    void validSet();
    void errorSet();
    void errorTimeout();
};

} // namespace razero::model::params
