/*
 * Steers the configuration read and the save, and passes the modem's answers on to the sections
 * and the change list. Both actions ask for command mode first and do their work in the callback.
 * A finished save clears the list and reads the configuration again.
 */
#include "razeroModem/model/Params.h"

#include "razeroModem/data/IInfo.h"
#include "razeroModem/data/IParams.h"
#include "settings/receiver/razero_modem/IParams.h"

namespace razero_modem::model {

Params::Params(settings::receiver::razero_modem::IParams& settings, data::IParams& data)
    : m_data(data)
    , m_info(data.info())
    , m_adc(data.adc())
    , m_led(settings.led(), data.led())
    , m_route(settings.route(), data.route())
    , m_blt(settings.bluetooth(), data.blt())
    , m_uhf(settings.uhf(), data.uhf())
    , m_wlan(settings.wlan(), data.wlan(), data.info().wlanIpAddr())
    , m_changes(data.changes())
{
    connect(this, &Params::requestConfig, this, [this] {
        // Set before the request, so a failure reported during the call already finds its purpose.
        m_pending = Pending::Config;
        m_data.toCommandMode([this] {
            // Stands in the callback, so cmdModeFailed() leaves the change list alone.
            m_changes.clear();
            m_data.requestConfig();
        });
    });
    connect(this, &Params::update, &m_changes, &Changes::update);
    // Changes connected prgStart() to save() in its own constructor, so the progress is cleared
    // before this runs.
    connect(&m_changes, &Changes::save, this, [this] {
        m_pending = Pending::Save;
        m_data.toCommandMode([this] { m_data.saveConfig(); });
    });
    connect(this, &Params::onSaveConfigFinished, this, [this] {
        m_changes.clear();
        m_data.requestConfig();
    });
    m_data.attachObserver(this);
}

void Params::cmdModeObtained(std::function<void()> fn)
{
    // Cleared before fn runs, so a request started by fn keeps its own purpose.
    m_pending = Pending::Nothing;
    if (fn)
        fn();
}

void Params::cmdModeFailed()
{
    Pending const pending = m_pending;
    m_pending = Pending::Nothing;
    if (pending == Pending::Config) {
        m_data.readFailed();
        emit configFailedOccured();
    }
    else if (pending == Pending::Save)
        m_changes.prgFailed();
}

void Params::configObtained()
{
    emit m_info.update();
    emit m_adc.update();
    emit m_led.update();
    emit m_route.update();
    emit m_blt.update();
    emit m_uhf.update();
    emit m_wlan.update();
}

void Params::saveConfigFinished()
{
    // Must come first: it publishes the errors before the next signal starts the new read.
    m_changes.prgReset();
    emit onSaveConfigFinished();
}

void Params::step()
{
    m_changes.prgStep();
}

void Params::stepErr(QByteArray const& cmd, QByteArray const& rsp)
{
    m_changes.prgStepErr(cmd, rsp);
}

void Params::saveConfigFailed()
{
    m_changes.prgFailed();
}

} // namespace razero_modem::model
