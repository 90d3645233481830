/*
 * Presents the humidity as one text and leaves the message's start, stop and refresh to the base
 * class.
 */
#pragma once

#include "razero/data/meas/current/IHumidity.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The relative humidity from the MHU sentence.
class Humidity : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* relative READ relative CONSTANT)

public:
    // data.msg() is kept by reference in the base and has to outlive this object.
    explicit Humidity(data::meas::current::IHumidity& data);

    utils::model::control::String* relative() { return &m_relative; }

private:
    utils::model::control::String m_relative;
};

} // namespace razero::model::meas::current
