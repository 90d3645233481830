#pragma once

#include <QString>

#include "utils/data/control/IString.h"

namespace utils::data::control {

// The title and value texts behind a parameter, each with a flag that tells
// whether the last change altered it. A new pair is empty and reports both
// texts as changed, so that a first read shows it. A title given as its
// function is looked up at every read, so that it follows the language.
class String : public IString
{
public:
    using Title = QString (*)();

    String() = default;

    QString name() const override { return m_title && !m_name.isEmpty() ? m_title() : m_name; }
    QString value() const override { return m_value; }
    bool nameChanged() const override { return m_nameChanged; }
    bool valueChanged() const override { return m_valueChanged; }

    void clear(Clear what) override
    {
        if (what & Name) {
            m_nameChanged = !m_name.isEmpty();
            m_name.clear();
        }
        if (what & Value) {
            m_valueChanged = !m_value.isEmpty();
            m_value.clear();
        }
    }

    void afterSetValue() override {}

    // Name as given, value trimmed of white space at both ends; each flag tells
    // whether its text differs from before. afterSetValue() is not called.
    void set(const QString& name, const QString& value)
    {
        setName(name);
        setValue(value.trimmed());
    }

    // The title in the current language, read again at every read of name().
    void set(Title title, const QString& value)
    {
        setName(title);
        setValue(value.trimmed());
    }

    void setName(Title title)
    {
        setName(title());
        m_title = title;
    }

    void setName(const QString& name)
    {
        m_title = nullptr;
        m_nameChanged = name != m_name;
        if (m_nameChanged)
            m_name = name;
    }

    // The value exactly as given.
    void setValue(const QString& value)
    {
        m_valueChanged = value != m_value;
        if (m_valueChanged)
            m_value = value;
    }

protected:
    Title m_title = nullptr;
    QString m_name;
    bool m_nameChanged = true;
    QString m_value;
    bool m_valueChanged = true;
};

} // namespace utils::data::control
