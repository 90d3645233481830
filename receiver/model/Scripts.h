#pragma once

#include "receiver/model/scripts/Commands.h"
#include "utils/data/IScripts.h"
#include "utils/model/control/List.h"

#include <QVariant>

namespace receiver::model {

// The scripts of a store for the views, role 256 "name", with the lines of
// the selected one. update() reads the folder again; send(index) sends the
// script all at once or line by line after each answer, as built.
class Scripts : public utils::model::control::List
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::scripts::Commands* commands READ commands CONSTANT)

public:
    Scripts(utils::data::IScripts& store, bool interactive);

    QVariant data(QModelIndex const& index, int role) const override;
    scripts::Commands* commands() { return &m_commands; }

signals:
    void select(qsizetype index);
    void send(qsizetype index);

private:
    utils::data::IScripts& m_store;
    bool const m_interactive;
    scripts::Commands m_commands;
};

} // namespace receiver::model
