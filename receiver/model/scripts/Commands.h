#pragma once

#include "utils/model/control/List.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace receiver::model::scripts {

// The lines of the selected script, role 256 "name", each with its line end.
class Commands : public utils::model::control::List
{
    Q_OBJECT

public:
    Commands();

    QVariant data(QModelIndex const& index, int role) const override;
    void setLines(QList<QByteArray>&& lines);

private:
    QList<QByteArray> m_lines;
};

} // namespace receiver::model::scripts
