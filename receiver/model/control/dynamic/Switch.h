#pragma once

#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/dynamic/ISwitch.h"
#include "utils/Language.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace receiver::model::control::dynamic {

// An on/off value for QML whose read and write carry the parameter of the
// last update(param).
class Switch : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Switch(receiver::data::control::dynamic::ISwitch& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Switch::nameChanged);
        m_data.attachObserver(this);
        connect(this, &Switch::update, this, [this](QByteArray const& param) {
            m_param = param;
            m_data.request(m_param);
        });
    }

    QString name() const;
    bool value() const;
    void setValue(bool value);
    QByteArray param() const { return m_param; }

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update(QByteArray param);
    void valueChanged();
    void nameChanged();

private:
    receiver::data::control::dynamic::ISwitch& m_data;
    QByteArray m_param;
};

} // namespace receiver::model::control::dynamic
