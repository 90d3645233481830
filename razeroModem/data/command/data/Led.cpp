/*
 * Keeps the LED status as a choice beside an empty set of text parameters; a reported text and a
 * user's index both go to the same object.
 */
#include "razeroModem/data/command/data/Led.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/led/Status.h"

namespace razero_modem::data::command::data {

Led::Led(IHelper& helper, IChanges& changes)
    : Group(Id::Led, helper, changes, {})
    , m_status(std::make_unique<led::Status>(Id::Led, helper, changes))
{
}

Led::~Led() = default;

void Led::setValue(QByteArrayView param, QLatin1String value)
{
    if (param == Id::Status)
        m_status->setIndex(QString(value));
}

// Group::clear() is not virtual, so the status is cleared only when the call is made on a Led.
void Led::clear()
{
    m_status->clear();
    Group::clear();
}

receiver::data::control::IEnum& Led::status() const { return *m_status; }

void Led::setStatus(qsizetype index)
{
    m_status->setIndex(index);
}

} // namespace razero_modem::data::command::data
