/*
 * Ties the two routing choices to the data, in both directions.
 */
#include "razeroModem/model/Route.h"

#include "razeroModem/data/IRoute.h"

namespace razero_modem::model {

Route::Route(settings::ISettingValue<bool>& expanded, data::IRoute& data)
    : ExpandedObject(expanded)
    , m_rx(data.rx())
    , m_tx(data.tx())
{
    connect(this, &Route::update, &m_rx, &control::Enum::update);
    connect(this, &Route::update, &m_tx, &control::Enum::update);
    connect(&m_rx, &control::Enum::setValue, this, [this, &data](qsizetype index) {
        data.setRx(index);
        // Refreshes only the choice just written, by having the view read its index from the data
        // again; the other one stays untouched.
        emit m_rx.update();
    });
    connect(&m_tx, &control::Enum::setValue, this, [this, &data](qsizetype index) {
        data.setTx(index);
        emit m_tx.update();
    });
}

} // namespace razero_modem::model
