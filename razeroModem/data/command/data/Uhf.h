/*
 * Declares the UHF group, which answers to two sides: as a Group it takes reported values by key,
 * and as an IUhf it offers typed access and the user's setters. The parameter objects are created
 * with the group and live as long as it does.
 */
#pragma once

#include "razeroModem/data/IUhf.h"
#include "razeroModem/data/command/data/Group.h"

#include <memory>

namespace razero_modem::data::command::data {

namespace uhf {
// Declared only by name, so that users of this header do not depend on the parameter classes.
class Pwr;
class Mode;
class Prt;
class Sbaud;
class Baud;
class Supply;
}

// The UHF radio ("uhf"). Frequencies are kept without their " MHz"; the baud
// text is simplified before it is matched. Refused edits are reported on the
// hub.
class Uhf final : public Group, public IUhf
{
public:
    Uhf(receiver::Signals& hub, IHelper& helper, IChanges& changes);
    // Defined in the source file, where the classes above are complete; std::unique_ptr needs that
    // to delete them.
    ~Uhf() override;

    void setValue(QByteArrayView param, QLatin1String value) override;
    // Not an override: it hides Group::clear() and calls it at the end.
    void clear();

    utils::data::control::IString& ser() override;
    utils::data::control::IString& sRev() override;
    utils::data::control::IString& rx() override;
    void setRx(QString const& value) override;
    utils::data::control::IString& tx() override;
    void setTx(QString const& value) override;
    utils::data::control::IString& flow() override;
    utils::data::control::IString& fupp() override;
    receiver::data::control::IEnum& pwr() override;
    void setPwr(qsizetype index) override;
    receiver::data::control::IEnum& mode() override;
    void setMode(qsizetype index) override;
    receiver::data::control::IEnum& prt() override;
    void setPrt(qsizetype index) override;
    receiver::data::control::IEnum& sbaud() override;
    void setSbaud(qsizetype index) override;
    receiver::data::control::IEnum& baud() override;
    void setBaud(qsizetype index) override;
    receiver::data::control::IBool& supply() override;
    void setSupply(bool value) override;

private:
    // Held by reference, so the hub must outlive this object.
    receiver::Signals& m_hub;
    std::unique_ptr<uhf::Pwr> const m_pwr;
    std::unique_ptr<uhf::Mode> const m_mode;
    std::unique_ptr<uhf::Prt> const m_prt;
    std::unique_ptr<uhf::Sbaud> const m_sbaud;
    std::unique_ptr<uhf::Baud> const m_baud;
    std::unique_ptr<uhf::Supply> const m_supply;
};

} // namespace razero_modem::data::command::data
