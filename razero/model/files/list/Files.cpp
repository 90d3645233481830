/*
 * Shows the receiver's file list as rows and keeps the sort order and one selected file. update()
 * requests the list; an answer, an error or a new sort order all lead to refresh(), which hands
 * the names to the base class as row keys, then settles the selection and announces the total. The
 * rows hold no copies of sizes or dates: data() reads them from the data object by row number.
 */
#include "razero/model/files/list/Files.h"

#include "razero/data/files/IList.h"
#include "razero/data/files/list/IData.h"
#include "receiver/data/control/IComplex.h"
#include "settings/ISorting.h"

#include <QDebug>
#include <QStringList>

namespace razero::model::files::list {

namespace {

// -1 is the receiver's order; 0 name, 1 size, 2 date.
bool column(int value)
{
    // Date - Name is 2, so -1 to 2 pass and 3 is refused.
    return value >= -1 && value <= Files::Date - Files::Name;
}

} // namespace

Files::Files(settings::ISorting& sorting, data::files::IList& data)
    : utils::model::control::List({ { Name, "name" }, { Size, "size" }, { Date, "date" } })
    , m_sorting(sorting)
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    int const stored = m_sorting.column().value();
    // The stored column may hold any number; one out of range falls back to -1, the receiver's
    // order, and the setting is left as it was.
    m_data.data().initSort(column(stored) ? stored : -1, m_sorting.order().value());
    connect(this, &Files::update, this, [this] { m_data.complex().request(); });
    connect(this, &Files::idle, this, [this] { m_data.complex().stop(); });
    connect(this, &Files::sortColumn, this, &Files::onSortColumn);
}

QVariant Files::data(QModelIndex const& index, int role) const
{
    auto const& list = m_data.data();
    qint64 const row = index.row();
    // The row is checked against the model's own row count before the data object is asked for it.
    if (!index.isValid() || row >= rowCount())
        return {};
    switch (role) {
    case Name:
        return list.name(row);
    case Size:
        return list.size(row);
    case Date:
        return list.date(row);
    default:
        qDebug() << "file list: no role" << role;
        return {};
    }
}

qsizetype Files::sortedColumn() const
{
    return m_data.data().sortedColumn();
}

void Files::setSelectedName(QString const& name)
{
    // Setting the same name again emits nothing, which also ends a two-way binding loop. The name
    // is not checked against the list here; a refresh with rows replaces one that is not listed.
    if (name == m_selectedName)
        return;
    m_selectedName = name;
    emit selectedNameChanged();
}

qsizetype Files::total() const
{
    return m_data.data().total();
}

bool Files::ascending() const
{
    return m_data.data().ascending();
}

qlonglong Files::selectedItemSize() const
{
    // The size is looked up by name, not by row, so a new sort order does not affect it.
    return m_data.data().size(QStringView(m_selectedName));
}

QByteArrayList Files::names() const
{
    return m_data.data().names();
}

void Files::dataUpdated()
{
    refresh();
}

void Files::errorOccured()
{
    // The rows are rebuilt after an error too, so that they match what the data object holds then.
    refresh();
}

void Files::onSortColumn(int sorted)
{
    if (!column(sorted)) {
        qDebug() << "file list: no column" << sorted;
        return;
    }
    auto& list = m_data.data();
    list.sort(sorted);
    // sort() settles the resulting column and direction, so both are read back from the list and
    // stored, instead of the requested column.
    m_sorting.column().setValue(static_cast<int>(list.sortedColumn()));
    m_sorting.order().setValue(list.ascending());
    emit sortedColumnChanged();
    refresh();
}

void Files::refresh()
{
    // A file is its name; another sort order resets the rows.
    auto const& list = m_data.data();
    qint64 const count = list.count();
    QStringList keys;
    keys.reserve(count);
    for (qint64 row = 0; row < count; ++row)
        keys.append(list.name(row));
    // The method here hides the base-class one of the same name, hence the qualified call. It must
    // come before initSelectedName(), which relies on the new row count.
    List::refresh(keys);
    initSelectedName();
    emit totalChanged();
}

// Keeps the selection while its file is still listed, otherwise takes the first row: with "b"
// selected in a, b, c, deleting b selects a. An empty list leaves the selected name unchanged.
void Files::initSelectedName()
{
    auto const& list = m_data.data();
    if (rowCount() == 0)
        return;
    if (!m_selectedName.isEmpty() && list.exist(m_selectedName))
        return;
    m_selectedName = list.name(0);
    emit selectedNameChanged();
}

} // namespace razero::model::files::list
