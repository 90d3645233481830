#pragma once

#include "razero/data/params/messages/Message.h"
#include "utils/model/control/List.h"

#include <QList>
#include <QString>

namespace razero::model::params::messages {

// The message catalogue with a selection flag per message. The rows never
// change; only the flags do, and they are not kept across runs.
class Names : public utils::model::control::List
{
    Q_OBJECT
    Q_PROPERTY(QString selectedItems READ selectedItems NOTIFY selectedItemsChanged)

public:
    explicit Names(QList<razero::data::params::messages::Message> messages);

    QVariant data(QModelIndex const& index, int role) const override;

    // The selected message names in catalogue order.
    QList<QString> selectedNames() const;
    // The same, joined with ", ".
    QString selectedItems() const;

signals:
    void select(qsizetype index);
    void unselectAll();
    void appLanguageChanged();
    void selectedItemsChanged();

private slots:
    void onSelect(qsizetype index_);

private:
    QList<razero::data::params::messages::Message> m_messages;
};

} // namespace razero::model::params::messages
