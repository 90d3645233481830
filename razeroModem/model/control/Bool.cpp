#include "razeroModem/model/control/Bool.h"

#include "receiver/data/control/IBool.h"

namespace razero_modem::model::control {

Bool::Bool(receiver::data::control::IBool& data)
    : m_data(data)
{
    connect(this, &Bool::update, this, [this] {
        emit nameChanged();
        emit valueChanged();
    });
}

QString Bool::name() const
{
    return m_data.name();
}

bool Bool::value() const
{
    return m_data.value();
}

void Bool::setValue(bool value)
{
    emit changeValue(value);
}

} // namespace razero_modem::model::control
