/*
 * Sorts the values of the "uhf" group between choices, a switch and plain texts. Reported values
 * enter through setValue(), which picks the target by key and falls back to Group for the texts.
 * The user's frequencies go through edit() and come back to the same setValue(), while choices are
 * set directly by index.
 */
#include "razeroModem/data/command/data/Uhf.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/String.h"
#include "razeroModem/data/command/data/uhf/Baud.h"
#include "razeroModem/data/command/data/uhf/Mode.h"
#include "razeroModem/data/command/data/uhf/Prt.h"
#include "razeroModem/data/command/data/uhf/Pwr.h"
#include "razeroModem/data/command/data/uhf/Sbaud.h"
#include "razeroModem/data/command/data/uhf/Supply.h"

namespace razero_modem::data::command::data {

namespace {

// A frequency as the modem writes it ("433.1 MHz") without its unit.
QLatin1String frequency(QLatin1String value)
{
    // "433.1 MHz" gives at = 5 and so "433.1"; a text without the unit gives -1 and is returned
    // whole. The result is a view of the same bytes, not a copy.
    qsizetype const at = value.indexOf(QLatin1String(" MHz"));
    return at < 0 ? value : value.left(at);
}

} // namespace

// Only keys kept as text are listed; the others have objects of their own, and setValue() must
// catch them before the fallback, which would log them as unknown.
Uhf::Uhf(receiver::Signals& hub, IHelper& helper, IChanges& changes)
    : Group(Id::Uhf, helper, changes, { Id::Ser, Id::SRev, Id::Rx, Id::Tx, Id::Flow, Id::Fupp })
    , m_hub(hub)
    , m_pwr(std::make_unique<uhf::Pwr>(Id::Uhf, helper, changes))
    , m_mode(std::make_unique<uhf::Mode>(Id::Uhf, helper, changes))
    , m_prt(std::make_unique<uhf::Prt>(Id::Uhf, helper, changes))
    , m_sbaud(std::make_unique<uhf::Sbaud>(Id::Uhf, helper, changes))
    , m_baud(std::make_unique<uhf::Baud>(Id::Uhf, helper, changes))
    , m_supply(std::make_unique<uhf::Supply>(Id::Uhf, changes))
{
}

Uhf::~Uhf() = default;

void Uhf::setValue(QByteArrayView param, QLatin1String value)
{
    // The baud text is simplified because matching needs one spelling: outer blanks go and inner
    // runs become one space. Only rx and tx lose their unit; the other texts are stored as
    // reported.
    if (param == Id::Pwr)
        m_pwr->setIndex(QString(value));
    else if (param == Id::Mode)
        m_mode->setIndex(QString(value));
    else if (param == Id::Prt)
        m_prt->setIndex(QString(value));
    else if (param == Id::Sbaud)
        m_sbaud->setIndex(QString(value));
    else if (param == Id::Baud)
        m_baud->setIndex(QString(value).simplified());
    else if (param == Id::Supply)
        m_supply->setValue(QByteArrayView(value.data(), value.size()));
    else if (param == Id::Rx || param == Id::Tx)
        Group::setValue(param, frequency(value));
    else
        Group::setValue(param, value);
}

// Each object outside the text map has to be cleared here by hand; a newly added one needs its own
// line.
void Uhf::clear()
{
    m_pwr->clear();
    m_mode->clear();
    m_prt->clear();
    m_sbaud->clear();
    m_baud->clear();
    m_supply->clear();
    Group::clear();
}

utils::data::control::IString& Uhf::ser() { return string(Id::Ser); }
utils::data::control::IString& Uhf::sRev() { return string(Id::SRev); }
utils::data::control::IString& Uhf::rx() { return string(Id::Rx); }
// Since edit() calls the virtual setValue(), a typed "433.5 MHz" is stored as "433.5", just like a
// reported one.
void Uhf::setRx(QString const& value) { edit(m_hub, Id::Rx, value); }
utils::data::control::IString& Uhf::tx() { return string(Id::Tx); }
void Uhf::setTx(QString const& value) { edit(m_hub, Id::Tx, value); }
utils::data::control::IString& Uhf::flow() { return string(Id::Flow); }
utils::data::control::IString& Uhf::fupp() { return string(Id::Fupp); }
receiver::data::control::IEnum& Uhf::pwr() { return *m_pwr; }
// An index carries no characters to check, so the choices bypass edit() and its error messages.
void Uhf::setPwr(qsizetype index) { m_pwr->setIndex(index); }
receiver::data::control::IEnum& Uhf::mode() { return *m_mode; }
void Uhf::setMode(qsizetype index) { m_mode->setIndex(index); }
receiver::data::control::IEnum& Uhf::prt() { return *m_prt; }
void Uhf::setPrt(qsizetype index) { m_prt->setIndex(index); }
receiver::data::control::IEnum& Uhf::sbaud() { return *m_sbaud; }
void Uhf::setSbaud(qsizetype index) { m_sbaud->setIndex(index); }
receiver::data::control::IEnum& Uhf::baud() { return *m_baud; }
void Uhf::setBaud(qsizetype index) { m_baud->setIndex(index); }
receiver::data::control::IBool& Uhf::supply() { return *m_supply; }

void Uhf::setSupply(bool value)
{
    // Settled before the new value is set, in the same order as Group::edit() does it for texts.
    m_supply->settle();
    // The user's switch is turned into text because the reported values take the same path.
    m_supply->setValue(value ? QByteArrayView("on") : QByteArrayView("off"));
}

} // namespace razero_modem::data::command::data
