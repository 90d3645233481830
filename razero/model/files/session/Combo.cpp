/*
 * Lets the view read an enumerated setting straight from m_data and sends changes out as a signal.
 * No copy is kept here, so every getter returns the data's state at the moment of the call.
 */
#include "razero/model/files/session/Combo.h"

#include "receiver/data/control/IEnum.h"
#include "utils/Language.h"

namespace razero::model::files::session {

Combo::Combo(receiver::data::control::IEnum const& data)
    : m_data(data)
{
    // Titles and choices are read in the language of the moment.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::nameChanged);
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Combo::valuesChanged);
    // Whoever emits update makes the view read all three properties again.
    connect(this, &Combo::update, this, [this] {
        emit nameChanged();
        emit valuesChanged();
        emit indexChanged();
    });
}

QString Combo::name() const
{
    return m_data.name();
}

QStringList Combo::values() const
{
    return m_data.aliases();
}

qsizetype Combo::index() const
{
    return m_data.index();
}

void Combo::setIndex(qsizetype index)
{
    emit setValue(index);
}

} // namespace razero::model::files::session
