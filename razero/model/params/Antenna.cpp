/*
 * Passes edits of the antenna values to the data and turns the outcome of each write into signals.
 * The data holds the only copy of the values, so the getters show whatever it holds at that
 * moment.
 */
#include "razero/model/params/Antenna.h"

namespace razero::model::params {

Antenna::Antenna(settings::ui::IExpanded& expanded, razero::data::params::IAntenna& data)
    : ExpandedObject(expanded)
    , m_data(data)
{
    m_data.attachObserver(this);
    connect(this, &Antenna::update, this, [this] { m_data.request(); });
    connect(this, &Antenna::idle, this, [this] { m_data.stop(); });
}

void Antenna::setHeight(double value)
{
    m_data.setHeight(value);
    // Announced after the value is stored, because a view reacting to the signal reads it back
    // from the data at once.
    emit heightChanged();
    m_data.send();
}

void Antenna::setDescriptor(QString const& value)
{
    m_data.setDescriptor(value);
    emit descriptorChanged();
    m_data.send();
}

void Antenna::setSetupId(qsizetype value)
{
    m_data.setSetupId(value);
    emit setupIdChanged();
    m_data.send();
}

void Antenna::setSerialNum(QString const& value)
{
    m_data.setSerialNum(value);
    emit serialNumChanged();
    m_data.send();
}

void Antenna::dataUpdated()
{
    emit heightChanged();
    emit descriptorChanged();
    emit setupIdChanged();
    emit serialNumChanged();
}

void Antenna::validSendOccured()
{
    emit validSet();
}

void Antenna::errorSendOccured()
{
    emit errorSet();
    // Runs the request connected in the constructor.
    emit update();
}

void Antenna::timeoutOccured()
{
    emit errorTimeout();
    emit update();
}

} // namespace razero::model::params
