/*
 * Ties twelve controls to the radio data. All of them follow update(), but only eight can be
 * written: five choices, two texts and one switch. The other four are shown only.
 */
#include "razeroModem/model/Uhf.h"

#include "razeroModem/data/IUhf.h"

namespace razero_modem::model {

Uhf::Uhf(settings::ISettingValue<bool>& expanded, data::IUhf& data)
    : ExpandedObject(expanded)
    , m_ser(data.ser())
    , m_sRev(data.sRev())
    , m_pwr(data.pwr())
    , m_mode(data.mode())
    , m_prt(data.prt())
    , m_sbaud(data.sbaud())
    , m_baud(data.baud())
    , m_rx(data.rx())
    , m_tx(data.tx())
    , m_flow(data.flow())
    , m_fupp(data.fupp())
    , m_supply(data.supply())
{
    connect(this, &Uhf::update, this, [this] {
        emit m_ser.update();
        emit m_sRev.update();
        emit m_pwr.update();
        emit m_mode.update();
        emit m_prt.update();
        emit m_sbaud.update();
        emit m_baud.update();
        emit m_rx.update();
        emit m_tx.update();
        emit m_flow.update();
        emit m_fupp.update();
        emit m_supply.update();
    });

    // Connects one choice to one setter, given as a member pointer. set is captured by value
    // because it is gone when this call returns; control and data refer to objects that live on.
    auto choice = [this, &data](control::Enum& control, void (data::IUhf::*set)(qsizetype)) {
        connect(&control, &control::Enum::setValue, this, [&control, &data, set](qsizetype index) {
            (data.*set)(index);
            // Enum::setIndex() only passes the index on, so the view learns here that it should
            // read it again.
            emit control.update();
        });
    };
    choice(m_pwr, &data::IUhf::setPwr);
    choice(m_mode, &data::IUhf::setMode);
    choice(m_prt, &data::IUhf::setPrt);
    choice(m_sbaud, &data::IUhf::setSbaud);
    choice(m_baud, &data::IUhf::setBaud);

    connect(&m_rx, &control::Edit::changeValue, this, [&data](QString const& v) { data.setRx(v); });
    connect(&m_tx, &control::Edit::changeValue, this, [&data](QString const& v) { data.setTx(v); });
    connect(&m_supply, &control::Bool::changeValue, this, [&data](bool v) { data.setSupply(v); });
}

} // namespace razero_modem::model
