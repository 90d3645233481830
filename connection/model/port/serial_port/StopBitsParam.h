/*
 * Supplies the translated label of the stop bits setting; everything else, constructors included,
 * is inherited from IParam.
 */
#pragma once

#include "connection/model/port/serial_port/IParam.h"

namespace connection::model::port::serial_port {

class StopBitsParam : public IParam
{
    Q_OBJECT

public:
    using IParam::IParam;

protected:
    QString nameChild() const override { return QObject::tr("Stop bits"); }
};

} // namespace connection::model::port::serial_port
