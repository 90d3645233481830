#pragma once

#include "settings/ISettingValue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace razero::model::control {

// A choice among fixed texts whose chosen text is kept in a setting, so the
// choice survives a restart. Choosing sends nothing to the receiver: the
// owner reads the chosen text when it builds its command.
class EnumParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList values READ values CONSTANT)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    EnumParam(settings::ISettingValue<QString>& setting, QList<QString> values);

    QStringList values() const { return m_values; }
    qsizetype index() const { return m_index; }
    // An index outside the values is ignored: nothing changes, nothing is
    // stored and no signal is emitted.
    void setIndex(qsizetype index);

    // The chosen text; empty only when there are no values at all.
    QString text() const;

signals:
    void indexChanged();

private:
    settings::ISettingValue<QString>& m_setting;
    QStringList const m_values;
    qsizetype m_index = 0;
};

} // namespace razero::model::control
