/*
 * Holds four read-only text controls and hands them to the view as constant pointers. CONSTANT
 * covers only the pointer, not the text behind it. Params emits update() here after a
 * configuration has been read.
 */
#pragma once

#include "utils/model/control/String.h"

#include <QObject>

namespace razero_modem::data {
class IAdc;
}

namespace razero_modem::model {

// The modem's analogue readings, read-only.
class Adc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* rssi READ rssi CONSTANT)
    Q_PROPERTY(utils::model::control::String* ant READ ant CONSTANT)
    Q_PROPERTY(utils::model::control::String* pwr READ pwr CONSTANT)
    Q_PROPERTY(utils::model::control::String* _8v4 READ _8v4 CONSTANT)

public:
    explicit Adc(data::IAdc& data);

    utils::model::control::String* rssi() { return &m_rssi; }
    utils::model::control::String* ant() { return &m_ant; }
    utils::model::control::String* pwr() { return &m_pwr; }
    utils::model::control::String* _8v4() { return &m_8v4; }

signals:
    void update();
    void idle();

private:
    // Held by value, so a pointer from a getter is valid only while this object lives.
    utils::model::control::String m_rssi;
    utils::model::control::String m_ant;
    utils::model::control::String m_pwr;
    utils::model::control::String m_8v4;
};

} // namespace razero_modem::model
