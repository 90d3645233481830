#pragma once

#include "razero/data/info/IOptions.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QVariant>

namespace razero::model::info {

// The receiver's option table, one row per option with its title and value.
class Options : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    enum Role { Name = Qt::UserRole, Value };

    explicit Options(data::info::IOptions& data);

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;

private:
    data::info::IOptions& m_data;
};

} // namespace razero::model::info
