#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IStatic.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>

namespace receiver::model::control {

// A read-only receiver value for QML: `update` reads it, `idle` empties it.
class Static : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    explicit Static(receiver::data::control::IStatic& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Static::nameChanged);
        m_data.attachObserver(this);
        connect(this, &Static::update, this, [this] { m_data.request(); });
        connect(this, &Static::idle, this, &Static::onIdle);
    }

    QString name() const;
    QString value() const;

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void nameChanged();
    void valueChanged();

private:
    void onIdle();
    void notifyChanges();

    receiver::data::control::IStatic& m_data;
    bool m_clearing = false;
};

} // namespace receiver::model::control
