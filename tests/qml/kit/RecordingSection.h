#pragma once

#include "kit/RecordingModel.h"

namespace kit {

// The model of a collapsible section: a remembered `expanded` flag and the
// paging signals.
class RecordingSection : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit RecordingSection(QObject* parent = nullptr);

    bool expanded() const;
    void setExpanded(bool expanded);

signals:
    void expandedChanged();

private:
    bool expanded_ = false;
};

} // namespace kit
