#pragma once

#include <QQmlApplicationEngine>

// The program's QML engine. A QQmlApplicationEngine installs Qt's own
// catalogue of the default locale's language ("qt_ru") at its first load
// and keeps it for good; ahead of the language settings' catalogues, it
// would keep Qt's texts (socket and serial port errors) in the language the
// program started in after every switch. The language settings install and
// switch Qt's catalogues with the program's, so the engine's goes as soon
// as a load has put it in place.
class Engine : public QQmlApplicationEngine
{
    Q_OBJECT

public:
    explicit Engine(QObject* parent = nullptr);

private:
    void dropQtCatalogue();
};
