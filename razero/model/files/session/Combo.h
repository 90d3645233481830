#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::data::control {
class IEnum;
}

namespace razero::model::files::session {

// A recording choice as the receiver last reported it. Writing `index` only
// asks for the change; the shown index follows the receiver's next answer.
class Combo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit Combo(receiver::data::control::IEnum const& data);

    QString name() const;
    QStringList values() const;
    qsizetype index() const;
    void setIndex(qsizetype index);

signals:
    void update();
    void nameChanged();
    void valuesChanged();
    void indexChanged();
    void setValue(qsizetype index);

private:
    receiver::data::control::IEnum const& m_data;
};

} // namespace razero::model::files::session
