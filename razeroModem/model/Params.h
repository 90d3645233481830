/*
 * Owns the sections and the change list of the page and observes the modem data on their behalf.
 * The view emits requestConfig() here or save() on the change list; the answers come back through
 * the observer methods. Pending remembers which of the two is waiting for command mode, so that a
 * failure is reported in the right place.
 */
#pragma once

#include "razeroModem/data/IParamsObserver.h"
#include "razeroModem/model/Adc.h"
#include "razeroModem/model/Blt.h"
#include "razeroModem/model/Changes.h"
#include "razeroModem/model/Info.h"
#include "razeroModem/model/Led.h"
#include "razeroModem/model/Route.h"
#include "razeroModem/model/Uhf.h"
#include "razeroModem/model/Wlan.h"

#include <QObject>

namespace settings::receiver::razero_modem {
class IParams;
}

namespace razero_modem::data {
// Shares its short name with the settings interface above, so the namespace must be written out or
// clear from the context.
class IParams;
}

namespace razero_modem::model {

// The modem parameter page: the seven sections, the change list, the
// configuration read of the "Update" button and the save.
class Params : public QObject, public data::IParamsObserver
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::Info* info READ info CONSTANT)
    Q_PROPERTY(razero_modem::model::Adc* adc READ adc CONSTANT)
    Q_PROPERTY(razero_modem::model::Led* led READ led CONSTANT)
    Q_PROPERTY(razero_modem::model::Route* route READ route CONSTANT)
    Q_PROPERTY(razero_modem::model::Blt* blt READ blt CONSTANT)
    Q_PROPERTY(razero_modem::model::Uhf* uhf READ uhf CONSTANT)
    Q_PROPERTY(razero_modem::model::Wlan* wlan READ wlan CONSTANT)
    Q_PROPERTY(razero_modem::model::Changes* changes READ changes CONSTANT)

public:
    // settings supplies the expanded flags of five sections; info and adc have none. Both
    // arguments must outlive this object's use of them.
    Params(settings::receiver::razero_modem::IParams& settings, data::IParams& data);

    Info* info() { return &m_info; }
    Adc* adc() { return &m_adc; }
    Led* led() { return &m_led; }
    Route* route() { return &m_route; }
    Blt* blt() { return &m_blt; }
    Uhf* uhf() { return &m_uhf; }
    Wlan* wlan() { return &m_wlan; }
    Changes* changes() { return &m_changes; }

    void cmdModeObtained(std::function<void()> fn) override;
    void cmdModeFailed() override;
    void configObtained() override;
    void saveConfigFinished() override;
    void step() override;
    void stepErr(QByteArray const& cmd, QByteArray const& rsp) override;
    void saveConfigFailed() override;

signals:
    // Reaches the change list only; the sections are refreshed by configObtained().
    void update();
    void idle();
    void requestConfig();
    void onSaveConfigFinished();
    // "Update" could not read the configuration: the modem did not confirm
    // its command mode.
    void configFailedOccured();

private:
    // What the pending command-mode request is for.
    enum class Pending { Nothing, Config, Save };

    data::IParams& m_data;
    // Holds one purpose at a time: a second request before the answer replaces the first.
    Pending m_pending = Pending::Nothing;
    Info m_info;
    Adc m_adc;
    Led m_led;
    Route m_route;
    Blt m_blt;
    Uhf m_uhf;
    Wlan m_wlan;
    Changes m_changes;
};

} // namespace razero_modem::model
