#pragma once

#include "utils/model/control/List.h"
#include "utils/source_table/IError.h"

namespace receiver::model::tools::ntrip::client::source_table {

// The lines of the caster's answer that are no streams, and failure lines.
class Error : public utils::model::control::List
{
    Q_OBJECT

public:
    explicit Error(utils::source_table::IError& error);

    QVariant data(QModelIndex const& index, int role) const override;

private:
    utils::source_table::IError& m_error;
};

} // namespace receiver::model::tools::ntrip::client::source_table
