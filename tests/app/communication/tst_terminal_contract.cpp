#include "communication/Model.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "support/contract/Walker.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestTerminalContract : public QObject
{
    Q_OBJECT

private slots:
    // Every member the terminal-mode views read is there on the real model,
    // the modem firmware section included.
    void realModelKeepsTheContract()
    {
        QTemporaryDir dir;
        settings::Collection collection(dir.filePath(QStringLiteral("settings.ini")));
        support::RecordingHub hub;
        communication::Model model(hub, collection);
        VIZIZI_VERIFY_CONTRACT("terminalMode", model.terminalModeModel());
    }

    // The mode is in force exactly while the switch says so, and the model
    // tells it; the terminal shows received text at first.
    void activeFollowsTheSwitch()
    {
        QTemporaryDir dir;
        settings::Collection collection(dir.filePath(QStringLiteral("settings.ini")));
        support::RecordingHub hub;
        communication::Model model(hub, collection);
        auto* mode = model.terminalModeModel();
        QCOMPARE(mode->active(), false);
        QCOMPARE(mode->terminal()->active(), true);
        QSignalSpy changed(mode, &communication::model::TerminalMode::activeChanged);
        model.terminalSwitch().setActive(true);
        QCOMPARE(mode->active(), true);
        model.terminalSwitch().setActive(false);
        QCOMPARE(mode->active(), false);
        QCOMPARE(changed.size(), 2);
        // The parts are the same objects for the program's life.
        QCOMPARE(mode->terminal()->tools()->distToLast(), &model.terminalParts().distToLast());
        QCOMPARE(mode->terminal()->scatterPlot()->origin(), &model.terminalParts().scatterPlot());
    }
};

QTEST_GUILESS_MAIN(TestTerminalContract)
#include "tst_terminal_contract.moc"
