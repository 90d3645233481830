/*
 * Declares the QML side of a choice that exists once per parameter. The update signal is the way
 * in: its handler stores the parameter and requests a read, and the answer comes back through the
 * observer callbacks, which emit the change signals. setIndex() relies on the stored parameter, so
 * update() has to come before the first write.
 */
#pragma once

#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/dynamic/ICombo.h"
#include "utils/Language.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::model::control::dynamic {

// A choice for QML whose read and write carry the parameter of the last
// update(param).
class Combo : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit Combo(receiver::data::control::dynamic::ICombo& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::nameChanged);
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::valuesChanged);
        m_data.attachObserver(this);
        connect(this, &Combo::update, this, [this](QByteArray const& param) {
            // Stored before the request, because the read back and later writes take the parameter
            // from this member.
            m_param = param;
            m_data.request(m_param);
        });
    }

    QString name() const;
    QStringList values() const;
    qsizetype index() const;
    void setIndex(qsizetype index);
    QByteArray param() const { return m_param; }

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update(QByteArray param);
    void idle();
    void nameChanged();
    void valuesChanged();
    void indexChanged();

private:
    // Held by reference, so it has to live as long as this model uses it.
    receiver::data::control::dynamic::ICombo& m_data;
    QByteArray m_param;
    // Empty until the first dataUpdated() fills it.
    QStringList m_values;
};

} // namespace receiver::model::control::dynamic
