/*
 * Keeps a list index, a setting and a request field at the same number, from construction on.
 */
#include "receiver/model/tools/ntrip/client/Choice.h"

#include <utility>

namespace receiver::model::tools::ntrip::client {

Choice::Choice(settings::ISettingValue<int>& setting, Field field, Texts texts)
    : m_setting(setting)
    , m_field(std::move(field))
    , m_texts(std::move(texts))
{
    int const value = m_setting.value();
    m_field(value);
    rebuild();
    qsizetype const position = m_keys.indexOf(value);
    // With keys 0 to 5, a stored 3 stays 3 and a stored 9 becomes 6, the number of keys. Position
    // and value agree only while the keys run from 0 without gaps.
    m_index = position >= 0 ? position : m_keys.size();
    m_field(int(m_index));
    m_setting.setValue(int(m_index));
    emit indexChanged();
}

void Choice::setIndex(qsizetype index)
{
    m_field(int(index));
    m_setting.setValue(int(index));
    m_index = index;
    emit indexChanged();
}

void Choice::rebuild()
{
    // QMap gives keys and values in the same ascending key order, so the two lists match by
    // position.
    QMap<int, QString> const texts = m_texts();
    m_keys = texts.keys();
    m_values = texts.values();
    emit valuesChanged();
}

} // namespace receiver::model::tools::ntrip::client
