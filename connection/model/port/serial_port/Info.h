/*
 * Keeps a copy of one port record from the scanner and serves its texts to the views as read-only
 * properties. The record changes only through set, which announces every text.
 */
#pragma once

#include "connection/scanner/ISerialPort.h"

#include <QObject>

namespace connection::model::port::serial_port {

// What the system tells of the chosen serial port.
class Info : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY manufacturerChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString systemLocation READ systemLocation NOTIFY systemLocationChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    using QObject::QObject;

    QString manufacturer() const { return m_info.manufacturer; }
    QString serialNumber() const { return m_info.serialNumber; }
    QString systemLocation() const { return m_info.systemLocation; }
    QString description() const { return m_info.description; }

    // Takes all four texts and announces each of them.
    void set(scanner::ISerialPort::Info const& info);

signals:
    // These follow each call of set, even when the text itself is the same as before.
    void manufacturerChanged();
    void serialNumberChanged();
    void systemLocationChanged();
    void descriptionChanged();

private:
    // Held by value, so the getters do not depend on the scanner keeping its record; before the
    // first set it is default-made.
    scanner::ISerialPort::Info m_info;
};

} // namespace connection::model::port::serial_port
