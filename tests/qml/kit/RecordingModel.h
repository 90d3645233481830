#pragma once

#include "kit/CallLog.h"

#include <QObject>
#include <QStringList>

namespace kit {

// A model that a view drives with the paging signals `update` and `idle`,
// recording them and everything the derived stand-ins record.
class RecordingModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit RecordingModel(QObject* parent = nullptr);

    QStringList calls() const;
    Q_INVOKABLE int callCount(QString const& name) const;
    Q_INVOKABLE void clearCalls();

signals:
    void update();
    void idle();
    void callsChanged();

protected:
    void record(QString const& call);

private:
    CallLog log_;
};

} // namespace kit
