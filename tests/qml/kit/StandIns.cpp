#include "kit/StandIns.h"

#include "kit/StandIn.h"

#include <QDebug>
#include <QQmlEngine>

namespace kit {

StandIns::StandIns(QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{
}

StandIn* StandIns::build(QString const& contract, QStringList const& optional)
{
    auto* standIn = new StandIn(engine_, support::contract::Contract::load(contract), optional, this);
    QQmlEngine::setObjectOwnership(standIn, QQmlEngine::CppOwnership);
    if (!standIn->error().isEmpty())
        qWarning().noquote() << "strict stand-in" << contract << ":" << standIn->error();
    return standIn;
}

void StandIns::reset()
{
    for (StandIn* standIn : findChildren<StandIn*>(Qt::FindDirectChildrenOnly))
        delete standIn;
}

} // namespace kit
