/*
 * Ties four controls to the Bluetooth data in both directions. One update() makes them all
 * announce themselves again, and a value written in the view goes from the control's signal to the
 * matching data setter.
 */
#include "razeroModem/model/Blt.h"

#include "razeroModem/data/IBlt.h"

namespace razero_modem::model {

Blt::Blt(settings::ISettingValue<bool>& expanded, data::IBlt& data)
    : ExpandedObject(expanded)
    , m_mode(data.mode())
    , m_passPhrase(data.passPhrase())
    , m_pin(data.pin())
    , m_destName(data.destName())
{
    connect(this, &Blt::update, this, [this] {
        emit m_mode.update();
        emit m_passPhrase.update();
        emit m_pin.update();
        emit m_destName.update();
    });
    // The mode needs its own update() after the setter, because Enum::setIndex() announces no new
    // index. The texts below need none: Edit::setValue() does it.
    connect(&m_mode, &control::Enum::setValue, this, [this, &data](qsizetype index) {
        data.setMode(index);
        emit m_mode.update();
    });
    connect(&m_passPhrase, &control::Edit::changeValue, this,
            [&data](QString const& v) { data.setPassPhrase(v); });
    connect(&m_pin, &control::Edit::changeValue, this, [&data](QString const& v) { data.setPin(v); });
    connect(&m_destName, &control::Edit::changeValue, this,
            [&data](QString const& v) { data.setDestName(v); });
}

} // namespace razero_modem::model
