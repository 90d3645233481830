#pragma once

#include "razero/data/params/tcp/IPorts.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QList>
#include <QString>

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
    struct Port
    {
        bool active = false;
        QString unparsed;
    };

    // The ports of the last answer: a poll empties the answer before the
    // next one comes, and the rows stay readable meanwhile.
    QList<Port> m_ports;
    razero::data::params::tcp::IPorts& m_data;
};

} // namespace razero::model::params::tcp
