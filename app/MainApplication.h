#pragma once

#include <QApplication>

// The application object of the program. Built first: it names the program,
// starts the message log and the crash reports, sets the font compiled into
// the program and, on a first start, the Material style.
// A QApplication, since the scatter plot's charts need one.
class MainApplication : public QApplication
{
    Q_OBJECT

public:
    MainApplication(int& argc, char** argv);

signals:
    // A language change reached the application (a catalogue installed or
    // removed); said before the base class handles it.
    void languageChangeOccured();

protected:
    bool event(QEvent* e) override;
};
