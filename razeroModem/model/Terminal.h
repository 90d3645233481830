#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>

namespace razero_modem::data {
class ITerminal;
}

namespace razero_modem::model {

// The terminal's "+++" button: toCommandMode() puts the modem into command
// mode; its answer shows in the terminal's raw output.
class Terminal : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    explicit Terminal(data::ITerminal& data);

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void toCommandMode();
};

} // namespace razero_modem::model
