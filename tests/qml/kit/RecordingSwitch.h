#pragma once

#include "kit/RecordingModel.h"

namespace kit {

// A boolean parameter (`name`, `value`). With `accept` false a write is
// recorded but the value stays.
class RecordingSwitch : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool accept MEMBER accept_)

public:
    explicit RecordingSwitch(QObject* parent = nullptr);

    QString name() const;
    void setName(QString const& name);
    bool value() const;
    void setValue(bool value);

signals:
    void nameChanged();
    void valueChanged();

private:
    QString name_;
    bool value_ = false;
    bool accept_ = true;
};

} // namespace kit
