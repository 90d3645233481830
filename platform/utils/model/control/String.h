#pragma once

#include <QObject>
#include <QString>

namespace utils::data::control {
class IString;
}

namespace utils::model::control {

// Read-only name and value texts for the views, copied from a text pair of
// the data side. update() copies them again and announces each one that the
// data side marks as changed or that differs from the copy.
class String : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    explicit String(const data::control::IString& data);

    const QString& name() const { return m_name; }
    const QString& value() const { return m_value; }

signals:
    void update();
    void nameChanged();
    void valueChanged();

private:
    void refresh();

    const data::control::IString& m_data;
    QString m_name;
    QString m_value;
};

} // namespace utils::model::control
