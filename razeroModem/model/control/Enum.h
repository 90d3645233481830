#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::data::control {
class IEnum;
}

namespace razero_modem::model::control {

// A modem choice for the choice editor. Writing index asks for the choice
// through setValue() and stores nothing; update() announces every property.
class Enum : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit Enum(receiver::data::control::IEnum& data);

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
    receiver::data::control::IEnum& m_data;
};

} // namespace razero_modem::model::control
