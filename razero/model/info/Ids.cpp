/*
 * Reads the identifiers on demand: update leads to request(), and the answer comes back through
 * dataUpdated(), which tells the texts to read their data again.
 */
#include "razero/model/info/Ids.h"

namespace razero::model::info {

using Id = data::info::ids::IData;

Ids::Ids(data::info::IIds& data)
    : m_data(data)
    , m_board(data.data().param(Id::Board))
    , m_revision(data.data().param(Id::Revision))
    , m_receiver(data.data().param(Id::Receiver))
    , m_antenna(data.data().param(Id::Antenna))
{
    m_data.complex().attachObserver(this);
    connect(this, &Ids::update, this, &Ids::request);
}

void Ids::dataUpdated()
{
    refresh();
}

void Ids::errorOccured()
{
}

void Ids::request()
{
    // Cleared before refresh() so that the texts pick up the emptied values rather than the
    // previous answer.
    m_data.complex().clear();
    refresh();
    m_data.complex().request();
}

void Ids::refresh()
{
    emit m_board.update();
    emit m_revision.update();
    emit m_receiver.update();
    emit m_antenna.update();
}

} // namespace razero::model::info
