#pragma once

#include "razero/data/params/tcp/IPorts.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

namespace razero::model::params::tcp {

// The TCP ports with their active mark, polled between update and idle.
class Ports : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    explicit Ports(razero::data::params::tcp::IPorts& data);

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;

private:
    razero::data::params::tcp::IPorts& m_data;
};

} // namespace razero::model::params::tcp
