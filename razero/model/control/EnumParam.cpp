/*
 * Keeps an index into fixed texts in step with a stored text: the setting is read once, at
 * construction, and written on each accepted choice.
 */
#include "razero/model/control/EnumParam.h"

#include <utility>

namespace razero::model::control {

EnumParam::EnumParam(settings::ISettingValue<QString>& setting, QList<QString> values)
    : m_setting(setting)
    , m_values(std::move(values))
{
    // A stored text that is not among the values gives -1 here, so the index stays 0 and the
    // setting is not rewritten.
    qsizetype const found = m_values.indexOf(m_setting.value());
    if (found >= 0)
        m_index = found;
}

void EnumParam::setIndex(qsizetype index)
{
    if (index < 0 || index >= m_values.size())
        return;
    m_setting.setValue(m_values.at(index));
    m_index = index;
    emit indexChanged();
}

QString EnumParam::text() const
{
    return m_index < m_values.size() ? m_values.at(m_index) : QString();
}

} // namespace razero::model::control
