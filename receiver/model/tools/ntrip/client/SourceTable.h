#pragma once

#include "receiver/model/tools/ntrip/client/source_table/Data.h"
#include "receiver/model/tools/ntrip/client/source_table/Error.h"
#include "utils/ISourceTable.h"

#include <QObject>

namespace receiver::model::tools::ntrip::client {

// The caster's source table as the view shows it: its streams, or, while it
// has none, the lines that were no streams.
class SourceTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::tools::ntrip::client::source_table::Data* data READ data CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::source_table::Error* error READ error CONSTANT)

public:
    explicit SourceTable(utils::ISourceTable& table);

    source_table::Data* data() { return &m_data; }
    source_table::Error* error() { return &m_error; }

signals:
    void request();
    void updated();
    void clear();
    void selectMountPoint(QString mountPoint);

private:
    void refresh();
    void empty();

    utils::ISourceTable& m_table;
    source_table::Data m_data;
    source_table::Error m_error;
};

} // namespace receiver::model::tools::ntrip::client
