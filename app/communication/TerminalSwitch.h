#pragma once

#include "settings/ISettingValue.h"

#include <QObject>

namespace communication {

// The way into the terminal mode. The user's switch (a setting) decides, when
// a port opens, whether the device search runs or the terminal mode takes the
// connection; `active` is true from then until the port closes.
class TerminalSwitch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit TerminalSwitch(settings::ISettingValue<bool>& on);

    // The user's switch.
    bool on() const { return m_on.value(); }
    bool active() const { return m_active; }
    void setActive(bool value);

signals:
    void activeChanged();

private:
    settings::ISettingValue<bool>& m_on;
    bool m_active = false;
};

} // namespace communication
