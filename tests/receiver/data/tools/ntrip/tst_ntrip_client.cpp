#include "Fakes.h"

#include "receiver/data/tools/ntrip/Client.h"
#include "receiver/data/tools/ntrip/client/PlainGet.h"
#include "support/RecordingHub.h"
#include "support/LoopWatch.h"
#include "support/ScriptedCaster.h"
#include "support/StreamingPeer.h"
#include "utils/source_table/IData.h"
#include "utils/source_table/IError.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>

using receiver::data::tools::ntrip::Client;
using receiver::data::tools::ntrip::client::server::Input;
using receiver::data::tools::ntrip::client::server::Output;

namespace {

QString const password = QStringLiteral("p@ss:w/rd s3cret");

QStringList logged;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    logged.append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

struct Observer : receiver::data::tools::ntrip::IClientObserver
{
    void infoReplied(Output const& output) override { replies.append(output); }
    void infoCanceled(QString const& text) override { canceled.append(text); }
    void sourceTableUpdated() override { ++updates; }

    QList<Output> replies;
    QStringList canceled;
    int updates = 0;
};

struct Fixture
{
    Fixture()
        : client(hub, format, nmea)
    {
        client.attachObserver(&observer);
    }

    Input input(quint16 port, int version = Input::Ntrip2) const
    {
        Input in;
        in.host = QStringLiteral("127.0.0.1");
        in.port = port;
        in.login = QStringLiteral("user");
        in.password = password;
        in.version = Input::Version(version);
        return in;
    }

    QStringList errors()
    {
        QStringList lines;
        for (qsizetype i = 0; i < client.sourceTable().error().count(); ++i)
            lines.append(QString::fromLatin1(client.sourceTable().error().line(i)));
        return lines;
    }

    QByteArrayList mountPoints()
    {
        QByteArrayList list;
        for (qsizetype i = 0; i < client.sourceTable().data().count(); ++i)
            list.append(client.sourceTable().data().mountpoint(i));
        return list;
    }

    support::RecordingHub hub;
    fakes::Format format;
    fakes::Nmea nmea;
    Observer observer;
    Client client;
};

QByteArray httpAnswer(QByteArray const& headers, QByteArray const& body)
{
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray header(QByteArray const& request, QByteArray const& name)
{
    for (QByteArray const& line : request.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

QByteArray const str1 = "STR;MP1;Frankfurt;RTCM 3.2;1004(1),1006(10);2;GPS+GLO;NET;DEU;50.12;8.68;1;0;sNTRIP;none;B;N;9600;";
QByteArray const str2 = "STR;MP2;Bonn;RTCM 3.3;1077(1);2;GPS;NET;DEU;50.73;7.10;0;0;sNTRIP;none;B;N;2400;";

} // namespace

class TestNtripClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void info_data();
    void info();
    void infoOfTheSameCasterIsKept();
    void askedWhileTheAnswerComes();
    void askedAnewWhileTheLineFails();
    void tableJoinsAnAnswerThatWantsCredentials();
    void answerServesAgain_data();
    void answerServesAgain();
    void infoRefused();
    void sourceTableReadToItsEnd();
    void endlessSourceTable_data();
    void endlessSourceTable();
    void credentialsReachTheCasterOutsideTheUrl();
    void failureLinesHoldNoPassword_data();
    void failureLinesHoldNoPassword();
    void hostCannotChangeTheRequest();
    void ntrip1Answers_data();
    void ntrip1Answers();
    void plainRequestGoesWithTheConnectionOpen_data();
    void plainRequestGoesWithTheConnectionOpen();
    void cleanupTestCase();
};

void TestNtripClient::initTestCase()
{
    previousHandler = qInstallMessageHandler(keepMessage);
}

void TestNtripClient::info_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("ntripVersion");
    QTest::newRow("2.0") << 1 << QByteArray("Server: NTRIP Caster 2.1\r\nNtrip-Version: Ntrip/2.0\r\n")
                         << "NTRIP Caster 2.1" << "Ntrip/2.0";
    QTest::newRow("1.0, names in lower case") << 0 << QByteArray("server: caster\r\n") << "caster" << "";
    QTest::newRow("no server") << 1 << QByteArray("X-Other: 1\r\n") << "" << "";
}

void TestNtripClient::info()
{
    QFETCH(int, version);
    QFETCH(QByteArray, headers);
    QFETCH(QString, server);
    QFETCH(QString, ntripVersion);

    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer(httpAnswer(headers, "SOURCETABLE"));
    f.client.requestInfo(f.input(caster.port(), version));
    QVERIFY(QTest::qWaitFor([&] { return !f.observer.replies.isEmpty(); }, 3000));
    QCOMPARE(f.observer.replies.first().server, server);
    QCOMPARE(f.observer.replies.first().ntripVersion, ntripVersion);

    QByteArray const request = caster.requests().first();
    QVERIFY(request.startsWith("GET / HTTP/1.1\r\n"));
    QCOMPARE(header(request, "User-Agent"), QByteArray("NTRIP ViziziZIDU"));
    QCOMPARE(header(request, "Ntrip-Version"), version == 1 ? QByteArray("Ntrip/2.0") : QByteArray());
    // The caster tells about itself without credentials.
    QVERIFY(header(request, "Authorization").isEmpty());
    QCOMPARE(f.observer.replies.size(), 1);
}

void TestNtripClient::infoOfTheSameCasterIsKept()
{
    Fixture f;
    support::ScriptedCaster a;
    support::ScriptedCaster b;
    a.addAnswer(httpAnswer("Server: A1\r\n", "x"));
    a.addAnswer(httpAnswer("Server: A2\r\n", "x"));
    b.addAnswer(httpAnswer("Server: B\r\n", "x"));
    auto ask = [&](support::ScriptedCaster& caster) {
        qsizetype const n = f.observer.replies.size();
        f.client.requestInfo(f.input(caster.port()));
        return QTest::qWaitFor([&] { return f.observer.replies.size() > n; }, 3000);
    };
    QVERIFY(ask(a));
    QVERIFY(ask(a));
    QVERIFY(ask(b));
    QVERIFY(ask(a));
    QStringList servers;
    for (Output const& output : f.observer.replies)
        servers.append(output.server);
    // The second question to A takes its first answer; after B's answer A
    // is asked again.
    QCOMPARE(servers, (QStringList{"A1", "A1", "B", "A2"}));
    QCOMPARE(a.requests().size(), 2);
    QCOMPARE(b.requests().size(), 1);
}

// What a caster is and what it streams come in one answer: asking for
// either while it comes, or just after it came whole, asks nothing more.
void TestNtripClient::askedWhileTheAnswerComes()
{
    Fixture f;
    support::ScriptedCaster caster;
    Input const in = f.input(caster.port());
    f.client.requestInfo(in);
    QVERIFY(caster.waitRequests(1));
    f.client.requestInfo(in);
    f.client.requestSourceTable(in);
    caster.write("HTTP/1.1 200 OK\r\nServer: caster\r\nContent-Type: gnss/sourcetable\r\nConnection: close\r\n\r\n"
                 + str1 + "\r\n");
    QVERIFY(QTest::qWaitFor([&] { return f.observer.replies.size() == 1 && f.mountPoints().size() == 1; }, 3000));
    QCOMPARE(f.observer.replies.first().server, QStringLiteral("caster"));
    // The table is emptied (the page closed) and asked for again meanwhile.
    f.client.sourceTable().clear();
    f.client.requestSourceTable(in);
    QCOMPARE(f.mountPoints(), QByteArrayList{"MP1"});
    caster.write(str2 + "\r\nENDSOURCETABLE\r\n");
    caster.closeConnection();
    QVERIFY(QTest::qWaitFor([&] { return f.mountPoints().size() == 2; }, 3000));
    QCOMPARE(f.mountPoints(), (QByteArrayList{"MP1", "MP2"}));
    f.client.requestSourceTable(in);
    f.client.requestInfo(in);
    QCOMPARE(f.mountPoints(), (QByteArrayList{"MP1", "MP2"}));
    QCOMPARE(f.observer.replies.size(), 2);
    QTest::qWait(100);
    QCOMPARE(caster.requests().size(), 1);
    QCOMPARE(caster.connections(), 1);
    QVERIFY(f.errors().isEmpty());
}

// Another caster asked for just as the line of the first fails: the HTTP
// client's thread has told the first reply of its end, which has not been
// delivered yet. Giving that reply up ends it no second time (Qt warns of a
// reply ended twice), and the new question is answered.
void TestNtripClient::askedAnewWhileTheLineFails()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("must only be called once")));
    Fixture f;
    QTcpServer first;
    QVERIFY(first.listen(QHostAddress::LocalHost));
    f.client.requestInfo(f.input(first.serverPort()));
    QTRY_VERIFY_WITH_TIMEOUT(first.hasPendingConnections(), 10000);
    std::unique_ptr<QTcpSocket> line(first.nextPendingConnection());
    QTRY_VERIFY_WITH_TIMEOUT(line->bytesAvailable() > 0, 10000);
    // The line ends, and the caster is gone, so that no second try holds.
    first.close();
    line->close();
    // The event loop holds still while the HTTP client's thread reads the
    // end of the line and posts it to the reply.
    QThread::msleep(1000);
    support::ScriptedCaster second;
    second.addAnswer(httpAnswer("Server: second\r\n", str1 + "\r\nENDSOURCETABLE\r\n"));
    f.client.requestInfo(f.input(second.port()));
    QTRY_COMPARE_WITH_TIMEOUT(f.observer.replies.size(), 1, 10000);
    QCOMPARE(f.observer.replies.first().server, QStringLiteral("second"));
    QVERIFY(f.observer.canceled.isEmpty());
    QVERIFY(f.errors().isEmpty());
}

// The information is asked for without the credentials; a caster that
// wants them for it, while the table is wanted too, is asked again with
// them, and that answer gives both.
void TestNtripClient::tableJoinsAnAnswerThatWantsCredentials()
{
    Fixture f;
    support::ScriptedCaster caster;
    QByteArray const refusal = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NTRIP\"\r\n"
                               "Content-Length: 0\r\n\r\n";
    Input const in = f.input(caster.port());
    f.client.requestInfo(in);
    QVERIFY(caster.waitRequests(1));
    f.client.requestSourceTable(in);
    // The HTTP client sends the credentials once the caster asks for them.
    caster.addAnswer(refusal);
    caster.addAnswer(httpAnswer("Server: caster\r\n", str1 + "\r\nENDSOURCETABLE\r\n"));
    caster.write(refusal);
    QVERIFY(QTest::qWaitFor([&] { return f.mountPoints().size() == 1; }, 5000));
    QCOMPARE(caster.requests().size(), 3);
    QVERIFY(header(caster.requests().first(), "Authorization").isEmpty());
    QCOMPARE(header(caster.requests().last(), "Authorization"), "Basic " + ("user:" + password.toLatin1()).toBase64());
    QTRY_COMPARE(f.observer.replies.size(), 1);
    QCOMPARE(f.observer.replies.first().server, QStringLiteral("caster"));
    QVERIFY(f.observer.canceled.isEmpty());
    QVERIFY(f.errors().isEmpty());
}

// An answer serves again only when it came whole, from the same caster,
// asked with the same credentials where they were sent.
void TestNtripClient::answerServesAgain_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("tableFirst");
    QTest::addColumn<QString>("otherLogin");
    QTest::addColumn<int>("requests");
    QByteArray const table = httpAnswer("Server: caster\r\n", str1 + "\r\nENDSOURCETABLE\r\n");
    QTest::newRow("information, then the table") << table << false << QString() << 1;
    QTest::newRow("table, then the information") << table << true << QString() << 1;
    QTest::newRow("failed answer") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << false
                                   << QString() << 2;
    QTest::newRow("table, then the table with another login") << table << true << "other" << 2;
    QTest::newRow("information, then the table with another login") << table << false << "other" << 1;
}

void TestNtripClient::answerServesAgain()
{
    QFETCH(QByteArray, first);
    QFETCH(bool, tableFirst);
    QFETCH(QString, otherLogin);
    QFETCH(int, requests);
    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer(first);
    caster.addAnswer(httpAnswer("Server: caster\r\n", str2 + "\r\nENDSOURCETABLE\r\n"));
    Input in = f.input(caster.port());
    if (tableFirst)
        f.client.requestSourceTable(in);
    else
        f.client.requestInfo(in);
    QVERIFY(QTest::qWaitFor([&] { return f.observer.updates > 0; }, 3000));
    QTest::qWait(50);
    f.client.sourceTable().clear();
    if (!otherLogin.isEmpty())
        in.login = otherLogin;
    f.client.requestSourceTable(in);
    f.client.requestInfo(in);
    QVERIFY(QTest::qWaitFor([&] { return f.mountPoints().size() == 1; }, 3000));
    QTest::qWait(100);
    QCOMPARE(caster.requests().size(), requests);
    QCOMPARE(f.mountPoints(), QByteArrayList{requests == 1 ? "MP1" : "MP2"});
}

void TestNtripClient::infoRefused()
{
    Fixture f;
    f.client.requestInfo(f.input(closedPort()));
    QVERIFY(QTest::qWaitFor([&] { return !f.observer.canceled.isEmpty(); }, 3000));
    QCOMPARE(f.observer.canceled, QStringList{"Connection refused"});
    QVERIFY(f.observer.replies.isEmpty());
}

// A table that comes in portions, with lines split between them, is read
// whole; nothing after its end is taken.
void TestNtripClient::sourceTableReadToItsEnd()
{
    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer("HTTP/1.1 200 OK\r\nServer: caster\r\nNtrip-Version: Ntrip/2.0\r\n"
                     "Content-Type: gnss/sourcetable\r\nConnection: close\r\n\r\n");
    f.client.requestSourceTable(f.input(caster.port()));
    QVERIFY(caster.waitRequests(1));
    QByteArray const request = caster.requests().first();
    QVERIFY(request.startsWith("GET / HTTP/1.1\r\n"));
    QCOMPARE(header(request, "User-Agent"), QByteArray("NTRIP ViziziZIDU"));
    QCOMPARE(header(request, "Ntrip-Version"), QByteArray("Ntrip/2.0"));
    QVERIFY(!request.contains(password.toLatin1()));

    QByteArray const table = str1 + "\r\n" + str2 + "\r\nCAS;caster.example;2101;X;Y;0;DEU;50;8;0.0.0.0;0;x\r\n"
        + "not a table line\r\nENDSOURCETABLE\r\nafter the end\r\n";
    qsizetype const cut1 = table.indexOf("Bonn");
    qsizetype const cut2 = table.indexOf("table line");
    for (QByteArray const& portion : {table.left(cut1), table.mid(cut1, cut2 - cut1), table.mid(cut2)}) {
        int const updates = f.observer.updates;
        caster.write(portion);
        QVERIFY(QTest::qWaitFor([&] { return f.observer.updates > updates; }, 3000));
    }
    caster.closeConnection();
    QTest::qWait(50);

    QCOMPARE(f.mountPoints(), (QByteArrayList{"MP1", "MP2"}));
    QCOMPARE(f.client.sourceTable().data().fullInfo(1), str2);
    QCOMPARE(f.client.sourceTable().data().dataFormat(0), QByteArray("RTCM 3.2"));
    QCOMPARE(f.client.sourceTable().data().nmea(0), QByteArray("1"));
    QCOMPARE(f.errors(), QStringList{"not a table line"});

    f.client.sourceTable().clear();
    QCOMPARE(f.client.sourceTable().data().count(), 0);
}

// A caster that never ends its table: the request ends with an error line
// once the table passes its bounds; memory stays flat and the event loop
// keeps turning meanwhile. The caster streams as fast as the client reads:
// the waits count the program's own time, which a loaded machine does not
// stretch.
void TestNtripClient::endlessSourceTable_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qsizetype>("rows");
    QTest::newRow("rows without end") << str1 + "\r\n" << qsizetype(20001);
    QTest::newRow("short rows") << QByteArray("STR;M;;;;;;;;;;0\r\n") << qsizetype(20001);
    QTest::newRow("one line without end") << QByteArray("x") << qsizetype(0);
}

void TestNtripClient::endlessSourceTable()
{
    QFETCH(QByteArray, unit);
    QFETCH(qsizetype, rows);
    Fixture f;
    support::StreamingPeer caster("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Type: gnss/sourcetable\r\n\r\n", unit);
    support::LoopWatch watch;
    watch.start();
    f.client.requestSourceTable(f.input(caster.port()));
    QString const tooLarge = QStringLiteral("the source table is larger than 20000 rows or 2 MiB");
    QVERIFY(support::LoopWatch::runUntilOwnTime([&] { return f.errors().contains(tooLarge); }, 8000));
    QVERIFY(support::LoopWatch::runUntilOwnTime([&] { return !caster.connected(); }, 3000));
    qint64 const streamed = caster.streamed();
    QTest::qWait(100);
    watch.stop();
    QCOMPARE(caster.streamed(), streamed);
    QCOMPARE(f.client.sourceTable().data().count(), rows);
    QCOMPARE(f.errors().count(tooLarge), 1);
    QVERIFY(f.errors().contains(QStringLiteral("Unsuccessfull request:")));
    QVERIFY2(watch.grewLessThan(50 * 1024 * 1024), qPrintable(QString::number(watch.growth())));
    QVERIFY2(watch.keptTurning(), qPrintable(watch.turning()));
}

void TestNtripClient::credentialsReachTheCasterOutsideTheUrl()
{
    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NTRIP\"\r\nContent-Length: 0\r\n\r\n");
    caster.addAnswer(httpAnswer("Content-Type: gnss/sourcetable\r\n", str1 + "\r\nENDSOURCETABLE\r\n"));
    f.client.requestSourceTable(f.input(caster.port()));
    QVERIFY(QTest::qWaitFor([&] { return f.client.sourceTable().data().count() == 1; }, 3000));
    QCOMPARE(caster.requests().size(), 2);
    QCOMPARE(header(caster.requests().at(1), "Authorization"),
             "Basic " + ("user:" + password.toLatin1()).toBase64());
    for (QByteArray const& request : caster.requests())
        QVERIFY(request.startsWith("GET / HTTP/1.1\r\n"));
    QVERIFY(f.errors().isEmpty());
}

void TestNtripClient::failureLinesHoldNoPassword_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expected");
    QTest::newRow("refused") << true << "Connection refused";
    // Qt quotes the address in this one.
    QTest::newRow("not found") << false << "Error transferring http://127.0.0.1:%1 - server replied: Not Found";
}

void TestNtripClient::failureLinesHoldNoPassword()
{
    QFETCH(bool, refused);
    QFETCH(QString, expected);

    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    quint16 const port = refused ? closedPort() : caster.port();
    f.client.requestSourceTable(f.input(port));
    QVERIFY(QTest::qWaitFor([&] { return f.observer.updates > 0; }, 3000));
    QTest::qWait(50);
    QCOMPARE(f.observer.updates, 1);
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(port);
    QCOMPARE(f.errors(), (QStringList{"Unsuccessfull request:", expected}));
    for (QString const& line : f.errors()) {
        QVERIFY(!line.contains(QStringLiteral("s3cret")));
        QVERIFY(!line.contains(QStringLiteral("user")));
    }
    QCOMPARE(f.client.sourceTable().data().count(), 0);
}

// The address is built part by part: a host text holding a port, a path or
// credentials is no host, and nothing is asked of anybody.
void TestNtripClient::hostCannotChangeTheRequest()
{
    Fixture f;
    support::ScriptedCaster caster;
    caster.addAnswer(httpAnswer("Server: caster\r\n", "x"));
    Input in = f.input(caster.port());
    in.host = QStringLiteral("x:y@127.0.0.1:%1/admin?q=1").arg(caster.port());
    f.client.requestInfo(in);
    f.client.requestSourceTable(in);
    QVERIFY(QTest::qWaitFor([&] { return !f.observer.canceled.isEmpty() && f.observer.updates > 0; }, 3000));
    QVERIFY(f.observer.replies.isEmpty());
    QCOMPARE(f.errors().first(), QStringLiteral("Unsuccessfull request:"));
    QTest::qWait(50);
    QCOMPARE(caster.connections(), 0);
}

// Answers that begin without an HTTP status line (NTRIP 1.0 casters): the
// request is made once more as a plain request, credentials as a Basic
// authorization header, and the answer is read as it is.
void TestNtripClient::ntrip1Answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QByteArrayList>("mountPoints");
    QTest::addColumn<QStringList>("errors");
    // The table is asked for once more, with the credentials.
    QTest::addColumn<bool>("again");
    QByteArray const table = str1 + "\r\n" + str2 + "\r\nENDSOURCETABLE\r\n";
    QTest::newRow("source table") << "SOURCETABLE 200 OK\r\nServer: NTRIP Caster 1.0\r\nContent-Type: text/plain\r\n"
                                      "Content-Length: " + QByteArray::number(table.size()) + "\r\n\r\n" + table
                                  << "NTRIP Caster 1.0" << QByteArrayList{"MP1", "MP2"} << QStringList{} << false;
    QTest::newRow("refused") << QByteArray("ICY 401 Unauthorized\r\nServer: NTRIP Caster 1.0\r\n\r\n")
                             << "NTRIP Caster 1.0" << QByteArrayList{}
                             << QStringList{"Unsuccessfull request:", "ICY 401 Unauthorized"} << true;
}

void TestNtripClient::ntrip1Answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, server);
    QFETCH(QByteArrayList, mountPoints);
    QFETCH(QStringList, errors);
    QFETCH(bool, again);

    Fixture f;
    support::ScriptedCaster caster;
    // The HTTP client tries a few times before it gives up.
    for (int i = 0; i < 24; ++i)
        caster.addAnswer(answer, true);
    f.client.requestInfo(f.input(caster.port(), Input::Ntrip1));
    QVERIFY(QTest::qWaitFor([&] { return !f.observer.replies.isEmpty() || !f.observer.canceled.isEmpty(); }, 3000));
    QVERIFY2(f.observer.canceled.isEmpty(), qPrintable(f.observer.canceled.join('\n')));
    QCOMPARE(f.observer.replies.first().server, server);
    QCOMPARE(header(caster.requests().last(), "Connection"), QByteArray("close"));
    QVERIFY(header(caster.requests().last(), "Authorization").isEmpty());

    // The information's answer holds the table; a caster that refused it
    // is asked again with the credentials.
    QVERIFY(QTest::qWaitFor([&] { return f.observer.updates > 0; }, 3000));
    QTest::qWait(100);
    qsizetype const asked = caster.requests().size();
    f.client.sourceTable().clear();
    f.client.requestSourceTable(f.input(caster.port(), Input::Ntrip1));
    QVERIFY(QTest::qWaitFor([&] { return !f.mountPoints().isEmpty() || !f.errors().isEmpty(); }, 3000));
    QTest::qWait(100);
    QCOMPARE(caster.requests().size() > asked, again);
    QCOMPARE(f.mountPoints(), mountPoints);
    QCOMPARE(f.errors(), errors);

    // The table asked for first goes with the credentials.
    Fixture g;
    qsizetype const before = caster.requests().size();
    g.client.requestSourceTable(g.input(caster.port(), Input::Ntrip1));
    QVERIFY(QTest::qWaitFor([&] { return g.observer.updates > 0; }, 3000));
    QTest::qWait(100);
    QVERIFY(caster.requests().size() > before);
    QByteArray const plain = caster.requests().last();
    QVERIFY(plain.startsWith("GET / HTTP/1.1\r\n"));
    QCOMPARE(header(plain, "Authorization"), "Basic " + ("user:" + password.toLatin1()).toBase64());
    QCOMPARE(header(plain, "User-Agent"), QByteArray("NTRIP ViziziZIDU"));
    QCOMPARE(header(plain, "Host"), "127.0.0.1:" + QByteArray::number(caster.port()));
    QCOMPARE(g.mountPoints(), mountPoints);
    QCOMPARE(g.errors(), errors);
}

// An NTRIP 1.0 request object goes while its connection is still open: after
// an answer whose caster keeps the connection, or with the client itself in
// the middle of an answer. The connection is closed and nothing reaches what
// is already gone (the sanitizer build reports any such touch).
void TestNtripClient::plainRequestGoesWithTheConnectionOpen_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("clientGoes");
    QByteArray const tableHead = "SOURCETABLE 200 OK\r\nServer: NTRIP Caster 1.0\r\nContent-Type: text/plain\r\n\r\n";
    QTest::newRow("information, caster keeps the connection")
        << false << QByteArray("ICY 200 OK\r\nServer: NTRIP Caster 1.0\r\n\r\n") << false;
    QTest::newRow("whole table, caster keeps the connection")
        << true << tableHead + str1 + "\r\nENDSOURCETABLE\r\n" << false;
    QTest::newRow("information, client goes mid-answer")
        << false << QByteArray("ICY 200 OK\r\nServer: NTRIP") << true;
    QTest::newRow("table, client goes mid-answer") << true << tableHead + str1 + "\r\n" << true;
}

void TestNtripClient::plainRequestGoesWithTheConnectionOpen()
{
    QFETCH(bool, table);
    QFETCH(QByteArray, answer);
    QFETCH(bool, clientGoes);

    auto f = std::make_unique<Fixture>();
    support::ScriptedCaster caster;
    // The HTTP client's own attempt takes the first answers.
    for (int i = 0; i < 12; ++i)
        caster.addAnswer(answer);
    Input const input = f->input(caster.port(), Input::Ntrip1);
    if (table)
        f->client.requestSourceTable(input);
    else
        f->client.requestInfo(input);
    // Until the plain request has its answer (or the part of it there is).
    using receiver::data::tools::ntrip::client::PlainGet;
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !f->client.findChildren<PlainGet*>().isEmpty() && caster.requests().size() >= 2
                && caster.connected();
        },
        3000));
    if (clientGoes) {
        QTest::qWait(100);
        f.reset();
    } else {
        QVERIFY(QTest::qWaitFor([&] { return !f->observer.replies.isEmpty() || f->observer.updates > 0; }, 3000));
        QVERIFY(f->observer.canceled.isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(caster.waitClosed());
    if (f)
        QVERIFY(f->client.findChildren<PlainGet*>().isEmpty());
}

void TestNtripClient::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    for (QString const& line : logged)
        QVERIFY2(!line.contains(QStringLiteral("s3cret")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestNtripClient)
#include "tst_ntrip_client.moc"
