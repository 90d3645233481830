#pragma once

#include "kit/RecordingLogging.h"

#include <QObject>
#include <QVariant>

namespace kit {

// Stand-in for `CommunicationModel`: the device model roots, empty until a
// test sets them (to a stand-in object or a plain JS object), and the one
// raw-data logging model of the program.
class CommunicationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant razeroModel MEMBER razeroModel NOTIFY razeroModelChanged)
    Q_PROPERTY(QVariant razeroModemModel MEMBER razeroModemModel NOTIFY razeroModemModelChanged)
    Q_PROPERTY(QVariant connectionModel MEMBER connectionModel NOTIFY connectionModelChanged)
    Q_PROPERTY(kit::RecordingLogging* loggingModel READ loggingModel CONSTANT)

public:
    using QObject::QObject;

    QVariant razeroModel;
    QVariant razeroModemModel;
    QVariant connectionModel;

    RecordingLogging* loggingModel() { return &logging_; }

    Q_INVOKABLE void reset()
    {
        razeroModel = razeroModemModel = connectionModel = QVariant();
        emit razeroModelChanged();
        emit razeroModemModelChanged();
        emit connectionModelChanged();
        logging_.reset();
    }

signals:
    void razeroModelChanged();
    void razeroModemModelChanged();
    void connectionModelChanged();

private:
    RecordingLogging logging_;
};

} // namespace kit
