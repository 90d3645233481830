#pragma once

#include "connection/model/port/serial_port/Info.h"
#include "settings/ISettingValue.h"

#include <QObject>
#include <QStringList>

namespace connection::scanner {
class ISerialPort;
}

namespace connection::model::port::serial_port {

// Chooses the serial port of the next new connection from the ports present.
class Port : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(connection::model::port::serial_port::Info* info READ info CONSTANT)

public:
    Port(settings::ISettingValue<QString>& portName, scanner::ISerialPort& scanner, QObject* parent = nullptr);

    QString name() const;
    QStringList const& values() const { return m_values; }
    qsizetype index() const { return m_index; }
    void setIndex(qsizetype index);
    Info* info() { return &m_info; }

    // "description, manufacturer" of the port at index, or the one present.
    Q_INVOKABLE QString valueInfo(qsizetype index) const;

signals:
    // Emitted by the views: scan the ports again.
    void update();
    void idle();
    void indexChanged();
    void nameChanged();
    void valuesChanged();
    // The chosen port was stored.
    void indexUpdated();

private:
    void rescan();
    void keep();

    settings::ISettingValue<QString>& m_portName;
    scanner::ISerialPort& m_scanner;
    QStringList m_values;
    qsizetype m_index = -1;
    Info m_info;
};

} // namespace connection::model::port::serial_port
