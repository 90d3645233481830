/*
 * Shows the script names of a store as rows and passes selection and sending on to it by row
 * index. The names are not copied here: data() asks the store for them each time.
 */
#include "receiver/model/Scripts.h"

namespace receiver::model {

Scripts::Scripts(utils::data::IScripts& store, bool interactive)
    : List({ { 256, QByteArrayLiteral("name") } })
    , m_store(store)
    , m_interactive(interactive)
{
    connect(this, &List::update, this, [this] {
        // The read comes first, so that the row count is taken from the fresh names.
        m_store.read();
        rebuild(m_store.names().size());
    });
    connect(this, &Scripts::select, this, [this](qsizetype index) {
        m_commands.setLines(m_store.commands(index));
    });
    connect(this, &Scripts::send, this, [this](qsizetype index) { m_store.send(index, m_interactive); });
}

QVariant Scripts::data(QModelIndex const& index, int role) const
{
    if (role != 256)
        return {};
    QStringList const names = m_store.names();
    // Checked against the names of this moment, which may be fewer than the rows last built.
    if (index.row() < 0 || index.row() >= names.size())
        return {};
    return QVariant(names.at(index.row()));
}

} // namespace receiver::model
