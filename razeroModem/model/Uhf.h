/*
 * Groups the radio's controls in one collapsible section. The control type shows what the view may
 * do: String is read-only here, while Enum, Edit and Bool pass a written value on by signal. The
 * constructor connects those signals to the data setters, and update() makes all the controls
 * announce themselves again.
 */
#pragma once

#include "razeroModem/model/control/Bool.h"
#include "razeroModem/model/control/Edit.h"
#include "razeroModem/model/control/Enum.h"
#include "receiver/model/control/ExpandedObject.h"
#include "utils/model/control/String.h"

namespace razero_modem::data {
class IUhf;
}

namespace razero_modem::model {

// The UHF radio section.
class Uhf : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* ser READ ser CONSTANT)
    Q_PROPERTY(utils::model::control::String* sRev READ sRev CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* pwr READ pwr CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* mode READ mode CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* prt READ prt CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* sbaud READ sbaud CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* baud READ baud CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* rx READ rx CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* tx READ tx CONSTANT)
    Q_PROPERTY(utils::model::control::String* flow READ flow CONSTANT)
    Q_PROPERTY(utils::model::control::String* fupp READ fupp CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Bool* supply READ supply CONSTANT)

public:
    // expanded goes to the base class. data is captured by reference in the write connections and
    // must outlive this object.
    Uhf(settings::ISettingValue<bool>& expanded, data::IUhf& data);

    utils::model::control::String* ser() { return &m_ser; }
    utils::model::control::String* sRev() { return &m_sRev; }
    control::Enum* pwr() { return &m_pwr; }
    control::Enum* mode() { return &m_mode; }
    control::Enum* prt() { return &m_prt; }
    control::Enum* sbaud() { return &m_sbaud; }
    control::Enum* baud() { return &m_baud; }
    // Texts here, although Route has choices under the same two names.
    control::Edit* rx() { return &m_rx; }
    control::Edit* tx() { return &m_tx; }
    utils::model::control::String* flow() { return &m_flow; }
    utils::model::control::String* fupp() { return &m_fupp; }
    control::Bool* supply() { return &m_supply; }

signals:
    // A new control must also be added to the handler of this signal in the constructor.
    void update();
    void idle();

private:
    utils::model::control::String m_ser;
    utils::model::control::String m_sRev;
    // The five choices share one write path: setter first, then an update of that choice alone.
    control::Enum m_pwr;
    control::Enum m_mode;
    control::Enum m_prt;
    control::Enum m_sbaud;
    control::Enum m_baud;
    control::Edit m_rx;
    control::Edit m_tx;
    utils::model::control::String m_flow;
    utils::model::control::String m_fupp;
    // Refreshed only by the section's update(), not after a write.
    control::Bool m_supply;
};

} // namespace razero_modem::model
