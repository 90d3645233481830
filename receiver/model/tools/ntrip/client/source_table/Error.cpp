/*
 * Serves the error lines of a source table to a view, reading each from m_error when asked.
 */
#include "receiver/model/tools/ntrip/client/source_table/Error.h"

namespace receiver::model::tools::ntrip::client::source_table {

namespace {

// The view knows this role as "name".
enum ErrorRole { Line = 256 };

} // namespace

Error::Error(utils::source_table::IError& error)
    : List({{Line, "name"}})
    , m_error(error)
{
}

QVariant Error::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || role != Line)
        return {};
    return m_error.line(index.row());
}

} // namespace receiver::model::tools::ntrip::client::source_table
