#pragma once

#include "razero/data/meas/current/IRms.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The position's RMS error from the GST sentence.
class Rms : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* rms READ rms CONSTANT)

public:
    explicit Rms(data::meas::current::IRms& data);

    utils::model::control::String* rms() { return &m_rms; }

private:
    utils::model::control::String m_rms;
};

} // namespace razero::model::meas::current
