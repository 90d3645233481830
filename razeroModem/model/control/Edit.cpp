/*
 * Keeps no text of its own: reads go to the data, and writes leave as changeValue() for the
 * section to store.
 */
#include "razeroModem/model/control/Edit.h"

#include "utils/data/control/IString.h"
#include "utils/Language.h"

namespace razero_modem::model::control {

Edit::Edit(utils::data::control::IString& data)
    : m_data(data)
{
    // Titles and choices are read in the language of the moment.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Edit::nameChanged);
    connect(this, &Edit::update, this, [this] {
        emit nameChanged();
        emit valueChanged();
    });
}

QString Edit::name() const
{
    return m_data.name();
}

QString Edit::value() const
{
    return m_data.value();
}

void Edit::setValue(QString const& value)
{
    emit changeValue(value);
    // Must follow changeValue(): if the data keeps "abc" when "abcd" was written, the view reads
    // "abc" back.
    emit valueChanged();
}

} // namespace razero_modem::model::control
