#include "Engine.h"

#include <QTranslator>

Engine::Engine(QObject* parent)
    : QQmlApplicationEngine(parent)
{
    // Every load reports its object, a failed one too.
    connect(this, &QQmlApplicationEngine::objectCreated, this, &Engine::dropQtCatalogue);
}

void Engine::dropQtCatalogue()
{
    // The engine's catalogue is its only translator child; a translator
    // removes itself from the application as it goes.
    for (QTranslator* const catalogue : findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        delete catalogue;
}
