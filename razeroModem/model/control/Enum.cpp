/*
 * Presents a named list of choices and the chosen index, all read from the data on demand. A write
 * leaves as setValue().
 */
#include "razeroModem/model/control/Enum.h"

#include "receiver/data/control/IEnum.h"
#include "utils/Language.h"

namespace razero_modem::model::control {

Enum::Enum(receiver::data::control::IEnum& data)
    : m_data(data)
{
    // Titles and choices are read in the language of the moment.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Enum::nameChanged);
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Enum::valuesChanged);
    connect(this, &Enum::update, this, [this] {
        emit nameChanged();
        // Announced before the index, so the view has the new list when it looks the index up.
        emit valuesChanged();
        emit indexChanged();
    });
}

QString Enum::name() const
{
    return m_data.name();
}

QStringList Enum::values() const
{
    return m_data.aliases();
}

qsizetype Enum::index() const
{
    return m_data.index();
}

void Enum::setIndex(qsizetype index)
{
    // No indexChanged() follows here; the owner emits update() after storing.
    emit setValue(index);
}

} // namespace razero_modem::model::control
