/*
 * Serves the option table as list rows read directly from m_data; an answer rebuilds the rows,
 * while a refusal leaves them as they were.
 */
#include "razero/model/info/Options.h"

#include <QDebug>

namespace razero::model::info {

Options::Options(data::info::IOptions& data)
    : List({{Name, "name"}, {Value, "value"}})
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    connect(this, &Options::update, this, [this] { m_data.complex().request(); });
}

QVariant Options::data(QModelIndex const& index, int role) const
{
    if (role != Name && role != Value) {
        qDebug() << "unexpected role" << role;
        return {};
    }
    int const row = index.row();
    // An invalid index has row -1, which the comparison with rowCount() alone would let through.
    if (!index.isValid() || row >= rowCount())
        return {};
    return role == Name ? m_data.data().name(row) : m_data.data().value(row);
}

void Options::dataUpdated()
{
    rebuild(m_data.data().count());
}

void Options::errorOccured()
{
}

} // namespace razero::model::info
