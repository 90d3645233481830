/*
 * Shows a named on/off value that is stored elsewhere. The view reads through to the data, and a
 * write leaves as a signal for the owning section to act on.
 */
#pragma once

#include <QObject>
#include <QString>

namespace receiver::data::control {
class IBool;
}

namespace razero_modem::model::control {

// A modem switch. Writing value hands it on through changeValue() only.
class Bool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Bool(receiver::data::control::IBool& data);

    QString name() const;
    bool value() const;
    void setValue(bool value);

signals:
    void update();
    void idle();
    void nameChanged();
    // Comes from update(), not from setValue().
    void valueChanged();
    void changeValue(bool v);

private:
    receiver::data::control::IBool& m_data;
};

} // namespace razero_modem::model::control
