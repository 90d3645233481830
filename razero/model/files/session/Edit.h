#pragma once

#include <QObject>
#include <QString>

namespace utils::data::control {
class IString;
}

namespace razero::model::files::session {

// A recording value as the receiver last reported it. Writing `value` only
// asks for the change; the shown value follows the receiver's next answer.
class Edit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Edit(utils::data::control::IString const& data);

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
    utils::data::control::IString const& m_data;
};

} // namespace razero::model::files::session
