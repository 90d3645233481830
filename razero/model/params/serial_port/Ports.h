#pragma once

#include "razero/data/params/serial_port/IPorts.h"
#include "razero/data/ports/IDisconnectObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QStringList>

namespace razero::model::params::serial_port {

// The serial ports, one line of the receiver's answer per row; read once per
// update.
class Ports : public utils::model::control::List,
              public receiver::data::control::IReadOnlyObserver,
              private razero::data::ports::IDisconnectObserver
{
    Q_OBJECT

public:
    explicit Ports(razero::data::params::serial_port::IPorts& data);

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;

private:
    // The rows of a receiver gone go with it.
    void disconnected() override;

    // The lines of the last answer: a request empties the answer before
    // the next one comes, and the rows stay readable meanwhile (also when
    // the receiver refuses the read), until the receiver goes away.
    QStringList m_lines;
    razero::data::params::serial_port::IPorts& m_data;
};

} // namespace razero::model::params::serial_port
