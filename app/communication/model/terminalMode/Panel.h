#pragma once

#include <QObject>

namespace communication::model::terminalMode {

// Whether a side panel of the terminal page is shown. Hiding a panel stops
// nothing.
class Panel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    bool active() const { return m_active; }
    void setActive(bool value)
    {
        if (value == m_active)
            return;
        m_active = value;
        emit activeChanged();
    }

signals:
    void activeChanged();

private:
    bool m_active = false;
};

} // namespace communication::model::terminalMode
