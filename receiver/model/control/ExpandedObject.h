#pragma once

#include "settings/ISettingValue.h"
#include "settings/ui/IExpanded.h"

#include <QObject>

namespace receiver::model::control {

// Base of every model behind a collapsible section: `expanded` lives in the
// section's setting, so a section opens as it was left.
class ExpandedObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit ExpandedObject(settings::ui::IExpanded& expanded)
        : m_expanded(expanded.expanded())
    {
    }
    // The stored flag itself, for sections whose settings give it directly.
    explicit ExpandedObject(settings::ISettingValue<bool>& expanded)
        : m_expanded(expanded)
    {
    }

    bool expanded() const;
    // Stores the value at once and announces it, on every write.
    void setExpanded(bool value);

signals:
    void expandedChanged();

private:
    settings::ISettingValue<bool>& m_expanded;
};

} // namespace receiver::model::control
