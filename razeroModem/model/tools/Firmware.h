#pragma once

#include "razeroModem/model/tools/FwLoader.h"

#include <QObject>

namespace razero_modem::model::tools {

// The firmware section of the modem tools: whether it is open, and the
// uploader.
class Firmware : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(razero_modem::model::tools::FwLoader* fwLoader READ fwLoader CONSTANT)

public:
    // lineRate: the serial port's baud rate.
    Firmware(receiver::Signals& hub, std::function<bool()> serialPort, std::function<qint32()> lineRate = {});

    bool expanded() const { return m_expanded; }
    void setExpanded(bool value);
    FwLoader* fwLoader() { return &m_fwLoader; }

signals:
    void expandedChanged();
    void update();
    void idle();

private:
    bool m_expanded = false;
    FwLoader m_fwLoader;
};

} // namespace razero_modem::model::tools
