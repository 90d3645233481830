#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;

namespace kit {

class StandIn;

// Builds strict stand-ins from the contracts in tests/qml/contracts:
// `StandIns.build("terminalMode")`, with optional members present when
// named (`StandIns.build("jevano", ["oaf.selected"])`). The stand-ins live
// until `reset()`, which the harness calls before every test.
class StandIns : public QObject
{
    Q_OBJECT

public:
    explicit StandIns(QQmlEngine& engine, QObject* parent = nullptr);

    Q_INVOKABLE kit::StandIn* build(QString const& contract, QStringList const& optional = {});
    Q_INVOKABLE void reset();

private:
    QQmlEngine& engine_;
};

} // namespace kit
