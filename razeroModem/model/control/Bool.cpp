#include "razeroModem/model/control/Bool.h"

#include "receiver/data/control/IBool.h"
#include "utils/Language.h"

namespace razero_modem::model::control {

Bool::Bool(receiver::data::control::IBool& data)
    : m_data(data)
{
    // Titles and choices are read in the language of the moment.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Bool::nameChanged);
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
