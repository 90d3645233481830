/*
 * Copies the name and value once at construction and again at each update() or language change,
 * then signals what changed. The text pair is held by reference and must outlive this object.
 */
#include "utils/model/control/String.h"

#include "utils/Language.h"
#include "utils/data/control/IString.h"

namespace utils::model::control {

String::String(const data::control::IString& data)
    : m_data(data)
    , m_name(data.name())
    , m_value(data.value())
{
    connect(this, &String::update, this, &String::refresh);
    // The title is read again in the new language.
    connect(&Language::instance(), &Language::changed, this, &String::refresh);
}

void String::refresh()
{
    const QString name = m_data.name();
    if (m_data.nameChanged() || name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    const QString value = m_data.value();
    // The flag covers only the last set: with "4" copied here, setting "5" twice leaves it false,
    // and the comparison still finds the change.
    if (m_data.valueChanged() || value != m_value) {
        m_value = value;
        emit valueChanged();
    }
}

} // namespace utils::model::control
