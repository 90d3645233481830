#pragma once

#include "utils/model/control/List.h"
#include "utils/source_table/IData.h"

namespace receiver::model::tools::ntrip::client::source_table {

// The streams of the caster's source table.
class Data : public utils::model::control::List
{
    Q_OBJECT

public:
    explicit Data(utils::source_table::IData& data);

    QVariant data(QModelIndex const& index, int role) const override;

signals:
    // The user chose the stream of this mount point.
    void select(QString mountPoint);

private:
    utils::source_table::IData& m_data;
};

} // namespace receiver::model::tools::ntrip::client::source_table
