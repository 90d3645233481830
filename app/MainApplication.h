#pragma once

#include <QApplication>

// The application object of the program. Built first: it starts the
// message log and the crash reports, names the program, sets the font of the
// application folder and, on a first start, the Material style.
// A QApplication, since the scatter plot's charts need one.
class MainApplication : public QApplication
{
    Q_OBJECT

public:
    MainApplication(int& argc, char** argv);

signals:
    // The user-interface language was switched.
    void languageChangeOccured();

protected:
    bool event(QEvent* e) override;
};
