/*
 * Queues three steps in order: the receiver is found, its parameters page opened, then watched
 * until gone.
 */
#include "ParametersWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickWindow>

namespace e2e {

using namespace steps;

QList<Walk::Step> parametersWalk()
{
    QList<Step> steps;
    steps << found();
    steps << open(Page::ReceiverParams, {QStringLiteral("Measurements")});
    steps << untilGone(Page::ReceiverParams);
    return steps;
}

} // namespace e2e
