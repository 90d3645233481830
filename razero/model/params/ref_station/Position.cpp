/*
 * Sends the reference position when send is emitted and relays the outcome as one of three
 * signals.
 */
#include "razero/model/params/ref_station/Position.h"

#include <QDebug>

namespace razero::model::params::ref_station {

Position::Position(settings::receiver::control::IPosition& stored,
                   razero::data::params::ref_station::IPosition& data)
    : m_coord(stored, data.data())
{
    data.attachObserver(this);
    // No value is passed along: coord was given data.data() at construction, and data must outlive
    // this object.
    connect(this, &Position::send, this, [&data] { data.send(); });
}

void Position::dataUpdated()
{
    qDebug() << "dataUpdated";
}

void Position::validSendOccured()
{
    emit validSendFinished();
}

void Position::errorSendOccured()
{
    emit errorSendFinished();
}

void Position::timeoutOccured()
{
    emit interruptedByTimeout();
}

} // namespace razero::model::params::ref_station
