#include "razero/model/params/bluetooth/Params.h"

#include <QDebug>

#include <utility>

namespace razero::model::params::bluetooth {

Params::Params(razero::data::params::bluetooth::IParams& data)
    : m_data(data)
    , m_mode(data.mode())
    , m_name(data.name())
{
    m_data.complex().attachObserver(this);
    connect(this, &Params::update, this, [this] {
        m_silent = false;
        m_data.complex().request();
    });
    // Hidden, the section keeps showing the last mode, name and address,
    // and asks no more.
    connect(this, &Params::idle, this, [this] {
        m_data.complex().stop();
        m_data.complex().clear();
    });
    // An answered write is read back; a write without answer is not.
    connect(&m_mode, &params::Mode::valid, this, &Params::update);
    connect(&m_mode, &params::Mode::error, this, &Params::update);
    connect(&m_name, &params::Name::valid, this, &Params::update);
    connect(&m_name, &params::Name::error, this, &Params::update);
}

void Params::dataUpdated()
{
    if (!m_data.answered()) {
        // Silence is not "Bluetooth off": the last values stay.
        m_timedOut = true;
        emit timeout();
        return;
    }
    if (std::exchange(m_timedOut, false))
        emit recovered();
    m_mode.show(m_data.modeValue());
    m_name.show(m_data.nameValue());
    QString const mac = m_data.mac();
    if (mac != m_mac) {
        m_mac = mac;
        emit macChanged();
    }
}

void Params::silent()
{
    if (std::exchange(m_silent, true))
        return;
    m_timedOut = true;
    emit timeout();
}

void Params::errorOccured()
{
    qDebug() << "errorOccured";
}

} // namespace razero::model::params::bluetooth
