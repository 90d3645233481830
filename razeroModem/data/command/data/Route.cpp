/*
 * Keeps the two routing choices, rx and tx, outside the group's text parameters. Reported values
 * select by text, the user's by index.
 */
#include "razeroModem/data/command/data/Route.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/route/Rx.h"
#include "razeroModem/data/command/data/route/Tx.h"

namespace razero_modem::data::command::data {

// The empty list means that Group holds no texts here, so setValue() has nothing to pass on to it.
Route::Route(IHelper& helper, IChanges& changes)
    : Group(Id::Route, helper, changes, {})
    , m_rx(std::make_unique<route::Rx>(Id::Route, helper, changes))
    , m_tx(std::make_unique<route::Tx>(Id::Route, helper, changes))
{
}

Route::~Route() = default;

void Route::setValue(QByteArrayView param, QLatin1String value)
{
    if (param == Id::Rx)
        m_rx->setIndex(QString(value));
    else if (param == Id::Tx)
        m_tx->setIndex(QString(value));
}

// Hides the non-virtual Group::clear(); a call through a Group reference would leave both choices
// as they are.
void Route::clear()
{
    m_rx->clear();
    m_tx->clear();
    Group::clear();
}

receiver::data::control::IEnum& Route::rx() const { return *m_rx; }
receiver::data::control::IEnum& Route::tx() const { return *m_tx; }

void Route::setRx(qsizetype index)
{
    m_rx->setIndex(index);
}

void Route::setTx(qsizetype index)
{
    m_tx->setIndex(index);
}

} // namespace razero_modem::data::command::data
