/*
 * Adds a single heading text to the message handling inherited from Message.
 */
#pragma once

#include "razero/data/meas/current/IHeading.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The true heading from the THS sentence.
class Heading : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* value READ value CONSTANT)

public:
    explicit Heading(data::meas::current::IHeading& data);

    // The pointer never changes; a new heading is announced through the text's update signal.
    utils::model::control::String* value() { return &m_value; }

private:
    utils::model::control::String m_value;
};

} // namespace razero::model::meas::current
