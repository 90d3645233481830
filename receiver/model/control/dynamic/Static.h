#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/dynamic/IStatic.h"
#include "utils/Language.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace receiver::model::control::dynamic {

// A read-only value for QML whose read carries a parameter: update(param)
// keeps the parameter and reads with it.
class Static : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    explicit Static(receiver::data::control::dynamic::IStatic& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Static::nameChanged);
        m_data.attachObserver(this);
        connect(this, &Static::update, this, [this](QByteArray const& param) {
            m_param = param;
            m_data.request(m_param);
        });
    }

    QString name() const;
    QString value() const;
    QByteArray param() const { return m_param; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update(QByteArray param);
    void idle();
    void nameChanged();
    void valueChanged();

private:
    receiver::data::control::dynamic::IStatic& m_data;
    QByteArray m_param;
};

} // namespace receiver::model::control::dynamic
