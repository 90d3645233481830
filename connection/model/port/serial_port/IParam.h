#pragma once

#include <QObject>
#include <QStringList>

namespace settings::connection::port::serial_port {
class IParam;
}

namespace connection::model::port::serial_port {

// One serial line parameter, chosen from its list of texts.
class IParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values CONSTANT)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit IParam(settings::connection::port::serial_port::IParam& param, QObject* parent = nullptr);

    QString name() const { return nameChild(); }
    QStringList const& values() const { return m_values; }
    qsizetype index() const { return m_index; }
    // Stores the text at index; an index outside the list changes nothing.
    void setIndex(qsizetype index);

signals:
    // Emitted by the views: read the name again.
    void update();
    void indexChanged();
    void nameChanged();

protected:
    // The translated name of the parameter.
    virtual QString nameChild() const = 0;

private:
    settings::connection::port::serial_port::IParam& m_param;
    QStringList const m_values;
    qsizetype m_index = 0;
};

} // namespace connection::model::port::serial_port
