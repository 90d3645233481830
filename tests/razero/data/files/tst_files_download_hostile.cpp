#include "razero/data/files/list/Download.h"
#include "razero/data/files/list/IDownloadObserver.h"
#include "settings/Collection.h"
#include "support/LoopWatch.h"
#include "support/ScriptedCaster.h"
#include "support/StreamingPeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using razero::data::files::list::Download;
using settings::connection::ISource;

namespace {

class Observer : public razero::data::files::list::IDownloadObserver
{
public:
    void finished() override { calls.append("finished"); }
    void canceled() override
    {
        calls.append("canceled");
        // The time the machine's load kept the thread from running does
        // not count against the cancel.
        canceledAt = qMax<qint64>(0, clock.elapsed() - (support::LoopWatch::waitedForProcessorMs() - waitedAtStart));
    }
    void error(QString const& text) override
    {
        calls.append("error");
        errors.append(text);
    }
    void total(unsigned long) override {}
    void received(unsigned long bytes) override { lastReceived = bytes; }

    bool done() const { return calls.contains("finished") || calls.contains("error"); }

    QStringList calls;
    QStringList errors;
    unsigned long lastReceived = 0;
    QElapsedTimer clock;
    qint64 waitedAtStart = 0;
    qint64 canceledAt = -1;
};

QStringList entries(QString const& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A downloader pointed at a web server on 127.0.0.1 of the given port.
struct Fixture
{
    QTemporaryDir dir;
    QTemporaryDir settingsDir;
    settings::Collection collection{settingsDir.filePath("settings.ini")};
    Download download{collection.connection()};
    Observer observer;
    QString const target = dir.filePath("local.bin");

    explicit Fixture(quint16 port)
    {
        collection.connection().source().lastConnection().setValue(ISource::Network);
        collection.connection().port().network().lastConnection().tcp().host().setValue(
            QStringLiteral("127.0.0.1:%1").arg(port));
        download.attachObserver(&observer);
    }

    void start(QString const& name = QStringLiteral("f.bin"))
    {
        download.start(QUrl::fromLocalFile(target), name);
    }
};

} // namespace

// Web servers that misbehave: an endless file, a redirect elsewhere, a body
// longer than announced.
class TestFilesDownloadHostile : public QObject
{
    Q_OBJECT

private slots:
    // Memory stays flat, the event loop keeps turning, and a cancel in the
    // middle of the full-speed stream takes effect at once.
    void endlessFile()
    {
        QByteArray unit(4096, Qt::Uninitialized);
        for (qsizetype i = 0; i < unit.size(); ++i)
            unit[i] = char(i * 13);
        support::StreamingPeer server("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n",
                                      unit);
        Fixture f(server.port());
        // The fixture's settings go to disk (a synced write) before the
        // watch, not from within the loop it watches.
        f.collection.sync();
        support::LoopWatch watch;
        watch.start();
        f.start();
        // More than the growth allowed below has to come through: a few
        // seconds here, several times that on a loaded machine.
        qint64 const through = 80 * 1024 * 1024;
        QVERIFY2(support::LoopWatch::runUntil([&] { return f.observer.lastReceived >= through; }, 90000),
                 qPrintable(QStringLiteral("%1 bytes came through").arg(f.observer.lastReceived)));
        QVERIFY(QFileInfo(f.dir.path()).exists());

        // The user's cancel lands in the event loop like any click.
        f.observer.clock.start();
        f.observer.waitedAtStart = support::LoopWatch::waitedForProcessorMs();
        QTimer::singleShot(0, &f.download, [&] { f.download.cancel(); });
        QVERIFY(support::LoopWatch::runUntil([&] { return f.observer.canceledAt >= 0; }, 10000));
        watch.stop();
        // At once: the cancel closes and removes an 80 MB partial file, which
        // a busy disk may take a good part of the bound over; a cancel that
        // waited for the stream would never come.
        QVERIFY2(f.observer.canceledAt < 300, qPrintable(QString::number(f.observer.canceledAt)));
        QVERIFY(support::LoopWatch::runUntil([&] { return !server.connected(); }, 10000));
        QVERIFY(!f.observer.calls.contains("finished"));
        QTest::qWait(50);
        QVERIFY(entries(f.dir.path()).isEmpty());
        QVERIFY2(watch.grewLessThan(50 * 1024 * 1024), qPrintable(QString::number(watch.growth())));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.turning()));
    }

    // A redirect to another port or host is not followed; the error names
    // where it pointed.
    void redirectElsewhere_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("other port") << QStringLiteral("http://127.0.0.1:%1/data/f.bin");
        QTest::newRow("other host") << QStringLiteral("http://localhost:%1/data/f.bin");
    }

    void redirectElsewhere()
    {
        QFETCH(QString, location);
        support::ScriptedCaster elsewhere;
        elsewhere.addAnswer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", true);
        QString const target = location.arg(elsewhere.port());
        support::ScriptedCaster server;
        server.addAnswer("HTTP/1.1 302 Found\r\nLocation: " + target.toLatin1()
                             + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                         true);
        Fixture f(server.port());
        f.start();
        QVERIFY(QTest::qWaitFor([&] { return f.observer.done(); }, 20000));
        QCOMPARE(f.observer.calls, QStringList{"error"});
        QCOMPARE(f.observer.errors.first(),
                 QStringLiteral("Download: the receiver redirects to %1, which is not followed").arg(target));
        QTest::qWait(50);
        QCOMPARE(elsewhere.connections(), 0);
        QVERIFY(entries(f.dir.path()).isEmpty());
    }

    // On the same server a redirect is followed.
    void redirectOnTheSameServer()
    {
        support::ScriptedCaster server;
        server.addAnswer("HTTP/1.1 302 Found\r\nLocation: /data/g.bin\r\nContent-Length: 0\r\n\r\n");
        server.addAnswer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc", true);
        Fixture f(server.port());
        f.start();
        QVERIFY(QTest::qWaitFor([&] { return f.observer.done(); }, 20000));
        QCOMPARE(f.observer.calls, QStringList{"finished"});
        QFile file(f.target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("abc"));
    }

    // More bytes than the Content-Length announced: the file holds exactly
    // the announced bytes, never what followed them.
    void bodyLongerThanAnnounced()
    {
        support::ScriptedCaster server;
        server.addAnswer("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n0123456789"
                             + QByteArray(20, 'x'),
                         true);
        Fixture f(server.port());
        f.start();
        QVERIFY(QTest::qWaitFor([&] { return f.observer.done(); }, 20000));
        QCOMPARE(f.observer.calls, QStringList{"finished"});
        QFile file(f.target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0123456789"));
    }
};

QTEST_GUILESS_MAIN(TestFilesDownloadHostile)
#include "tst_files_download_hostile.moc"
