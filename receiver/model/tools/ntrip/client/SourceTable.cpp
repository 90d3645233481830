/*
 * Keeps two list models in step with one shared source table. The signals updated and clear do the
 * work through their connections to refresh() and empty(), and a stream chosen in the data model
 * is passed on as selectMountPoint.
 */
#include "receiver/model/tools/ntrip/client/SourceTable.h"

#include "utils/source_table/IData.h"
#include "utils/source_table/IError.h"

namespace receiver::model::tools::ntrip::client {

SourceTable::SourceTable(utils::ISourceTable& table)
    : m_table(table)
    , m_data(table.data())
    , m_error(table.error())
{
    connect(this, &SourceTable::updated, this, &SourceTable::refresh);
    connect(this, &SourceTable::clear, this, &SourceTable::empty);
    connect(&m_data, &source_table::Data::select, this, &SourceTable::selectMountPoint);
}

void SourceTable::refresh()
{
    if (m_table.data().count() > 0) {
        m_data.rebuild(m_table.data().count());
        return;
    }
    // Rows of an earlier table would read past this one.
    if (m_data.rowCount() > 0)
        m_data.rebuild(0);
    // Reached only while the table has no streams.
    m_error.rebuild(m_table.error().count());
}

void SourceTable::empty()
{
    m_table.clear();
    m_data.rebuild(0);
    m_error.rebuild(0);
}

} // namespace receiver::model::tools::ntrip::client
