/*
 * Hands out name and value from the data object and announces both after every update, whether
 * they changed or not.
 */
#include "receiver/model/control/dynamic/Static.h"

namespace receiver::model::control::dynamic {

QString Static::name() const
{
    return m_data.data().name();
}

QString Static::value() const
{
    return m_data.data().value();
}

void Static::dataUpdated()
{
    emit nameChanged();
    emit valueChanged();
}

void Static::errorOccured()
{
}

} // namespace receiver::model::control::dynamic
