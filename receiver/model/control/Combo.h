#pragma once

#include "receiver/data/control/ICombo.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::model::control {

// A receiver choice for QML. Writing `index` sends the choice; the property
// follows once the receiver's answer has been read back. `asked` is the
// choice the receiver is to end on: the one written last while a verdict of
// the writes is out, else `index`; a choice equal to it needs no write, any
// other does, the one still shown too. Writes that got no verdict in time
// are over: the choice is read again, `asked` is `index`, and the next
// choice other than it is written, the one that got no verdict too.
class Combo : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(qsizetype asked READ asked NOTIFY askedChanged)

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
    qsizetype asked() const;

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
    void askedChanged();

private:
    // A verdict came: one write fewer is out.
    void settled();

    receiver::data::control::ICombo& m_data;
    QStringList m_values;
    // Writes sent whose verdict has neither come nor timed out, and the
    // last choice written.
    int m_writesOut = 0;
    qsizetype m_lastWritten = -1;
};

} // namespace receiver::model::control
