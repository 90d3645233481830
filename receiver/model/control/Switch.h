#pragma once

#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/ISwitch.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>

namespace receiver::model::control {

// An on/off receiver value for QML. Writing `value` sends it; a refused write
// raises error(), an unanswered one timeout().
class Switch : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Switch(receiver::data::control::ISwitch& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Switch::nameChanged);
        m_data.attachObserver(this);
        connect(this, &Switch::update, this, [this] { m_data.request(); });
    }

    QString name() const;
    bool value() const;
    void setValue(bool value);

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void nameChanged();
    void valueChanged();
    void error();
    void timeout();

private:
    receiver::data::control::ISwitch& m_data;
};

} // namespace receiver::model::control
