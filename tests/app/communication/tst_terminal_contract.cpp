#include "communication/TerminalParts.h"
#include "communication/terminal/Terminal.h"
#include "communication/terminal/Tools.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "support/contract/Walker.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The root of the terminal-mode tree as the communication model offers it:
// whether the mode is in force, the terminal, the scripts and the page
// measurements.
class Root : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(communication::terminal::Terminal* terminal READ terminal CONSTANT)
    Q_PROPERTY(receiver::model::Scripts* scripts READ scripts CONSTANT)
    Q_PROPERTY(nmea::model::Meas* meas READ meas CONSTANT)

public:
    Root(communication::TerminalParts& parts, QObject& modem)
        : m_parts(parts)
        , m_tools(parts.nmea(), parts.distToLast(), parts.ntripClient(), modem)
        , m_terminal(parts.config(), parts.endLine(), parts.recent(), parts.scatterPlotPanel(), m_tools)
    {
    }

    bool active() const { return false; }
    communication::terminal::Terminal* terminal() { return &m_terminal; }
    receiver::model::Scripts* scripts() { return &m_parts.scripts(); }
    nmea::model::Meas* meas() { return &m_parts.meas(); }

signals:
    void activeChanged();

private:
    communication::TerminalParts& m_parts;
    communication::terminal::Tools m_tools;
    communication::terminal::Terminal m_terminal;
};

} // namespace

class TestTerminalContract : public QObject
{
    Q_OBJECT

private slots:
    // Every member the terminal-mode views read is there on the real
    // objects; the modem section is the modem firmware model's own.
    void realTreeKeepsTheContract()
    {
        QTemporaryDir dir;
        settings::Collection collection(dir.filePath(QStringLiteral("settings.ini")));
        support::RecordingHub hub;
        communication::TerminalParts parts(hub, collection);
        QObject modem;
        Root root(parts, modem);
        QStringList gaps = support::contract::Walker::gaps(QStringLiteral("terminalMode"), &root);
        gaps.removeIf([](QString const& gap) { return gap.startsWith(QStringLiteral("terminal.tools.razeroModem.")); });
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTerminalContract)
#include "tst_terminal_contract.moc"
