#pragma once

#include <QObject>
#include <QString>

namespace utils::data::control {
class IString;
}

namespace razero_modem::model::control {

// A modem text for the text editor. Writing value hands the text on through
// changeValue() and then announces valueChanged().
class Edit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Edit(utils::data::control::IString& data);

    QString name() const;
    QString value() const;
    void setValue(QString const& value);

signals:
    void update();
    void idle();
    void nameChanged();
    void valueChanged();
    void changeValue(QString v);

private:
    utils::data::control::IString& m_data;
};

} // namespace razero_modem::model::control
