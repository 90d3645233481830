#include "razero/data/files/Session.h"
#include "razero/model/files/Session.h"
#include "support/RecordingHub.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using razero::model::files::Session;
using razero::model::files::session::Combo;
using razero::model::files::session::Edit;

namespace {

QByteArray const request = "$FSes$GET,INTMEM,SESSION\r\n";

// The record parameters over the real data layer and hub, read once.
struct Fixture
{
    Fixture()
    {
        emit model.update();
        hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        hub.clear();
    }

    support::RecordingHub hub;
    razero::data::files::Session data{hub};
    Session model{data};
};

// Every change signal of the four values, in order.
void record(Session& model, QStringList& calls)
{
    auto combo = [&](Combo* c, QString const& name) {
        QObject::connect(c, &Combo::nameChanged, c, [&calls, name] { calls.append(name + ".name"); });
        QObject::connect(c, &Combo::valuesChanged, c, [&calls, name] { calls.append(name + ".values"); });
        QObject::connect(c, &Combo::indexChanged, c, [&calls, name] { calls.append(name + ".index"); });
    };
    auto edit = [&](Edit* e, QString const& name) {
        QObject::connect(e, &Edit::nameChanged, e, [&calls, name] { calls.append(name + ".name"); });
        QObject::connect(e, &Edit::valueChanged, e, [&calls, name] { calls.append(name + ".value"); });
    };
    combo(model.emmMode(), "emmMode");
    edit(model.fileDuration(), "fileDuration");
    edit(model.fnamePrefix(), "fnamePrefix");
    combo(model.fnameMode(), "fnameMode");
}

} // namespace

class TestFilesSessionModel : public QObject
{
    Q_OBJECT

private slots:
    void answerRefreshesEveryValue()
    {
        support::RecordingHub hub;
        razero::data::files::Session data(hub);
        Session model(data);
        QStringList calls;
        record(model, calls);

        emit model.update();
        QCOMPARE(hub.sent(), QByteArrayList{ request });
        QVERIFY(calls.isEmpty());
        hub.respond("ERASE,15,OLD,TIME\r\n", "FSes");

        QCOMPARE(calls, (QStringList{ "emmMode.name", "emmMode.values", "emmMode.index", "fileDuration.name",
                                      "fileDuration.value", "fnameMode.name", "fnameMode.values", "fnameMode.index",
                                      "fnamePrefix.name", "fnamePrefix.value" }));
        QCOMPARE(model.emmMode()->name(), QStringLiteral("Storage overflow action"));
        QCOMPARE(model.emmMode()->values(), (QStringList{ "Stop record file", "Erase oldest file" }));
        QCOMPARE(model.emmMode()->index(), 1);
        QCOMPARE(model.fnameMode()->index(), 1);
        QCOMPARE(model.fileDuration()->value(), QStringLiteral("15"));
        QCOMPARE(model.fnamePrefix()->value(), QStringLiteral("OLD"));

        // A refusal changes nothing; idle sends nothing.
        calls.clear();
        emit model.update();
        hub.respond("ANS,CMD,FAILED", "FSes");
        emit model.idle();
        QVERIFY(calls.isEmpty());
        QCOMPARE(hub.sent(), (QByteArrayList{ request, request }));
        QCOMPARE(model.fnamePrefix()->value(), QStringLiteral("OLD"));
    }

    // A write asks the receiver and announces nothing until its answer; the
    // same choice written twice is sent twice.
    void writesGoToTheReceiver_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("emmMode") << "emmMode" << QVariant(qsizetype(1))
                                 << QByteArray("$SET,INTMEM,SESSION,ERASE,30,LOG,INDEX\r\n");
        QTest::newRow("fnameMode") << "fnameMode" << QVariant(qsizetype(1))
                                   << QByteArray("$SET,INTMEM,SESSION,STOP,30,LOG,TIME\r\n");
        QTest::newRow("fileDuration") << "fileDuration" << QVariant(QStringLiteral("60"))
                                      << QByteArray("$SET,INTMEM,SESSION,STOP,60,LOG,INDEX\r\n");
        QTest::newRow("fnamePrefix") << "fnamePrefix" << QVariant(QStringLiteral("NEW"))
                                     << QByteArray("$SET,INTMEM,SESSION,STOP,30,NEW,INDEX\r\n");
    }

    void writesGoToTheReceiver()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, line);
        Fixture f;
        QObject* const part = f.model.property(qPrintable(property)).value<QObject*>();
        QVERIFY(part);
        bool const combo = qobject_cast<Combo*>(part) != nullptr;
        char const* const field = combo ? "index" : "value";
        QSignalSpy changed(part, combo ? SIGNAL(indexChanged()) : SIGNAL(valueChanged()));

        QVERIFY(part->setProperty(field, value));
        QVERIFY(part->setProperty(field, value));

        QCOMPARE(f.hub.sent(), (QByteArrayList{ line, request, line, request }));
        QCOMPARE(changed.count(), 0);
        f.hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        QCOMPARE(changed.count(), 1);
    }

    // A choice outside the list is not sent; a prefix the receiver cannot
    // keep in its command is refused by the data layer.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("errors");
        QTest::newRow("emmMode past the end") << "emmMode" << QVariant(qsizetype(2)) << 0;
        QTest::newRow("fnameMode negative") << "fnameMode" << QVariant(qsizetype(-1)) << 0;
        QTest::newRow("prefix with a comma") << "fnamePrefix" << QVariant(QStringLiteral("A,B")) << 1;
        QTest::newRow("prefix with a line break") << "fnamePrefix" << QVariant(QStringLiteral("A\r\n$X")) << 1;
    }

    void refusedWrites()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, errors);
        Fixture f;
        QObject* const part = f.model.property(qPrintable(property)).value<QObject*>();
        bool const combo = qobject_cast<Combo*>(part) != nullptr;
        if (combo)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^record parameters: no choice"));
        QVERIFY(part->setProperty(combo ? "index" : "value", value));
        QVERIFY(f.hub.sent().isEmpty());
        QCOMPARE(f.hub.errors().size(), errors);
    }
};

QTEST_GUILESS_MAIN(TestFilesSessionModel)
#include "tst_files_session_model.moc"
