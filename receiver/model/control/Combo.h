#pragma once

#include "receiver/data/control/ICombo.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::model::control {

// A receiver choice for QML. Writing `index` sends the choice; the property
// follows once the receiver's answer has been read back.
class Combo : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit Combo(receiver::data::control::ICombo& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::nameChanged);
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::valuesChanged);
        m_data.attachObserver(this);
        connect(this, &Combo::update, this, [this] { m_data.request(); });
    }

    QString name() const;
    QStringList values() const;
    qsizetype index() const;
    void setIndex(qsizetype index);

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void nameChanged();
    void valuesChanged();
    void indexChanged();

private:
    receiver::data::control::ICombo& m_data;
    QStringList m_values;
};

} // namespace receiver::model::control
