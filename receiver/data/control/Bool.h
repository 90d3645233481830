#pragma once

#include "receiver/data/control/IBool.h"

#include <QByteArrayView>
#include <QString>

namespace receiver::data::control {

// An on/off value read from a device text: "on", "y", "yes" or "1" (trimmed,
// exact case) mean on, anything else off.
class Bool : public IBool
{
public:
    QString name() const override;
    bool value() const override;
    // Runs after every setValue(), changed or not.
    void valueChanged() override;

    void setValue(QByteArrayView text);

protected:
    QString m_name;
    bool m_value = false;
};

} // namespace receiver::data::control
