#pragma once

#include "razero/data/params/serial_port/IPorts.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QStringList>

namespace razero::model::params::serial_port {

// The serial ports, one line of the receiver's answer per row; read once per
// update.
class Ports : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    explicit Ports(razero::data::params::serial_port::IPorts& data);

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;

private:
    // The lines of the last answer: a request empties the answer before
    // the next one comes, and the rows stay readable meanwhile.
    QStringList m_lines;
    razero::data::params::serial_port::IPorts& m_data;
};

} // namespace razero::model::params::serial_port
