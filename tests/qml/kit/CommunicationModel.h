#pragma once

#include "kit/RecordingLogging.h"

#include <QObject>
#include <QVariant>

namespace kit {

// Stand-in for `CommunicationModel`: the device model roots, empty until a
// test sets them (to a stand-in object or a plain JS object), and the one
// raw-data logging model of the program. `jevanoModel` and `zavoModel`,
// which the program does not have, are there for tests of the views made
// for them (strict stand-ins, StandIns.build("jevano")); the program's
// constant `terminalModeModel` is settable here, for its stand-in or the
// real model.
class CommunicationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant razeroModel MEMBER razeroModel NOTIFY razeroModelChanged)
    Q_PROPERTY(QVariant razeroModemModel MEMBER razeroModemModel NOTIFY razeroModemModelChanged)
    Q_PROPERTY(QVariant connectionModel MEMBER connectionModel NOTIFY connectionModelChanged)
    Q_PROPERTY(kit::RecordingLogging* loggingModel READ loggingModel CONSTANT)
    Q_PROPERTY(QVariant jevanoModel MEMBER jevanoModel NOTIFY jevanoModelChanged)
    Q_PROPERTY(QVariant zavoModel MEMBER zavoModel NOTIFY zavoModelChanged)
    Q_PROPERTY(QVariant terminalModeModel MEMBER terminalModeModel NOTIFY terminalModeModelChanged)

public:
    using QObject::QObject;

    QVariant razeroModel;
    QVariant razeroModemModel;
    QVariant connectionModel;
    QVariant jevanoModel;
    QVariant zavoModel;
    QVariant terminalModeModel;

    RecordingLogging* loggingModel() { return &logging_; }

    Q_INVOKABLE void reset()
    {
        razeroModel = razeroModemModel = connectionModel = jevanoModel = zavoModel = terminalModeModel = QVariant();
        emit razeroModelChanged();
        emit razeroModemModelChanged();
        emit connectionModelChanged();
        emit jevanoModelChanged();
        emit zavoModelChanged();
        emit terminalModeModelChanged();
        logging_.reset();
    }

signals:
    void razeroModelChanged();
    void razeroModemModelChanged();
    void connectionModelChanged();
    void jevanoModelChanged();
    void zavoModelChanged();
    void terminalModeModelChanged();

private:
    RecordingLogging logging_;
};

} // namespace kit
