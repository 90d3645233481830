/*
 * Serves the streams of a source table to a view by named roles. No row is copied: each read goes
 * to m_data, while the row count is set from outside through rebuild().
 */
#include "receiver/model/tools/ntrip/client/source_table/Data.h"

#include <QDebug>

namespace receiver::model::tools::ntrip::client::source_table {

namespace {

// Own roles start at 256, Qt::UserRole, clear of Qt's built-in ones.
enum DataRole { MountPoint = 256, DataFormat = 257, Nmea = 258, FullInfo = 259 };

} // namespace

Data::Data(utils::source_table::IData& data)
    : List({{MountPoint, "mountPoint"}, {DataFormat, "dataFormat"}, {Nmea, "nmea"}, {FullInfo, "fullInfo"}})
    , m_data(data)
{
}

QVariant Data::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case MountPoint:
        return m_data.mountpoint(index.row());
    case DataFormat:
        return m_data.dataFormat(index.row());
    case Nmea:
        return m_data.nmea(index.row());
    case FullInfo:
        return m_data.fullInfo(index.row());
    }
    qDebug() << "unexpected role" << role;
    return {};
}

} // namespace receiver::model::tools::ntrip::client::source_table
