/*
 * Starts the program with the main window's QML resource and returns its exit code.
 */
#include "Program.h"

#include <QUrl>

int main(int argc, char* argv[])
{
    return Program::run(argc, argv, QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml")));
}
