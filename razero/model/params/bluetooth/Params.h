#pragma once

#include "razero/data/params/bluetooth/IParams.h"
#include "razero/model/params/bluetooth/params/Mode.h"
#include "razero/model/params/bluetooth/params/Name.h"
#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>
#include <QString>

namespace razero::model::params::bluetooth {

// The Bluetooth settings, read once per update and again after every answered
// write of the mode or the name. idle drops what the data held but keeps the
// values shown. A read without answer keeps them too and gives `timeout()`,
// once however often it is asked again; the answer that comes after it gives
// `recovered()`: what was said of the silence no longer holds.
class Params : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::bluetooth::params::Mode* mode READ mode CONSTANT)
    Q_PROPERTY(razero::model::params::bluetooth::params::Name* name READ name CONSTANT)
    Q_PROPERTY(QString mac READ mac NOTIFY macChanged)

public:
    explicit Params(razero::data::params::bluetooth::IParams& data);

    params::Mode* mode() { return &m_mode; }
    params::Name* name() { return &m_name; }
    QString mac() const { return m_mac; }

    void dataUpdated() override;
    void errorOccured() override;
    void silent() override;

signals:
    void update();
    void idle();
    void macChanged();
    void timeout();
    void recovered();

private:
    razero::data::params::bluetooth::IParams& m_data;
    params::Mode m_mode;
    params::Name m_name;
    QString m_mac;
    // The read asked at the last update has been timed out on.
    bool m_silent = false;
    // A time-out was told, and no answer came since.
    bool m_timedOut = false;
};

} // namespace razero::model::params::bluetooth
