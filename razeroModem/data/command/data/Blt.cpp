/*
 * Serves the group's three string parameters through Group and its mode through a separate choice
 * object. setValue() and clear() therefore deal with the mode here and pass the rest on to Group.
 * The string setters go through edit() together with the hub, while setMode() acts on the choice
 * object directly.
 */
#include "razeroModem/data/command/data/Blt.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/String.h"
#include "razeroModem/data/command/data/blt/Mode.h"

namespace razero_modem::data::command::data {

Blt::Blt(receiver::Signals& hub, IHelper& helper, IChanges& changes)
    : Group(Id::Blt, helper, changes, { Id::PassPhrase, Id::Pin, Id::DestName })
    , m_hub(hub)
    , m_mode(std::make_unique<blt::Mode>(Id::Blt, helper, changes))
{
}

// Defined here because destroying the unique_ptr needs the complete blt::Mode, which the header
// only declares.
Blt::~Blt() = default;

void Blt::setValue(QByteArrayView param, QLatin1String value)
{
    // Mode is not among the ids given to Group, so it has to be caught before the fallback.
    if (param == Id::Mode)
        m_mode->setIndex(QString(value));
    else
        Group::setValue(param, value);
}

void Blt::clear()
{
    m_mode->clear();
    Group::clear();
}

utils::data::control::IString& Blt::passPhrase() { return string(Id::PassPhrase); }
void Blt::setPassPhrase(QString const& value) { edit(m_hub, Id::PassPhrase, value); }
utils::data::control::IString& Blt::pin() { return string(Id::Pin); }
void Blt::setPin(QString const& value) { edit(m_hub, Id::Pin, value); }
utils::data::control::IString& Blt::destName() { return string(Id::DestName); }
void Blt::setDestName(QString const& value) { edit(m_hub, Id::DestName, value); }
receiver::data::control::IEnum& Blt::mode() const { return *m_mode; }
void Blt::setMode(qsizetype index) { m_mode->setIndex(index); }

} // namespace razero_modem::data::command::data
