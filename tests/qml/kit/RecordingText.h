#pragma once

#include "kit/RecordingModel.h"

namespace kit {

// An editable text parameter (`name`, `value`). With `accept` false a write
// is recorded but the value stays, as with a device that refuses it.
class RecordingText : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool accept MEMBER accept_)

public:
    explicit RecordingText(QObject* parent = nullptr);

    QString name() const;
    void setName(QString const& name);
    QString value() const;
    void setValue(QString const& value);

signals:
    void nameChanged();
    void valueChanged();

private:
    QString name_;
    QString value_;
    bool accept_ = true;
};

} // namespace kit
