/*
 * Joins the stored port and period with the choices the data offers, and sends the selection on
 * request.
 */
#include "razero/model/params/Messages.h"

namespace razero::model::params {

Messages::Messages(settings::receiver::razero::params::IMessages& stored, razero::data::params::IMessages& data)
    : ExpandedObject(stored)
    , m_port(stored.port(), data.data().ports())
    , m_period(stored.period(), data.data().periods())
    , m_names(data.data().messages())
{
    // Reads the three choices when send is emitted, not when connecting.
    connect(this, &Messages::send, this,
            [this, &data] { data.send(m_port.text(), m_names.selectedNames(), m_period.text()); });
}

} // namespace razero::model::params
