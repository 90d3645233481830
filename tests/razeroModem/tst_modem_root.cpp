/*
 * Checks the modem's data root and model root as a whole on a RecordingHub, which keeps what was
 * sent and gets its answers from respondRaw(). Creating a Data sends the configuration request, so
 * each test finds that line in the hub first and expects it, answers it or clears it. The Model
 * takes over the Data and offers params, terminal, tools and scripts on top of it.
 */
#include "razeroModem/Data.h"
#include "razeroModem/Model.h"
#include "razeroModem/data/IParams.h"
#include "razeroModem/data/IUhf.h"
#include "razeroModem/support/Settings.h"
#include "support/RecordingHub.h"
#include "utils/AppPath.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using Protocol = settings::connection::IReceiverProtocol;

namespace {

QByteArray const list("ost,mdm,par:cfg,list\r\n");

} // namespace

class TestModemRoot : public QObject
{
    Q_OBJECT

private slots:
    // A new data root asks for the configuration at once, and again on every
    // connection confirmed as a modem, never for a receiver.
    void readsOnCreationAndOnModemConnection()
    {
        support::RecordingHub hub;
        support::Settings settings;
        razero_modem::Data data(hub, settings.protocol());
        QCOMPARE(hub.sent(), QByteArrayList{ list });
        // With a receiver confirmed, the connection adds nothing and the count stays at 1; after
        // the modem is confirmed, the same call sends the second request.
        settings.confirmed(Protocol::Razero);
        hub.connectDevice();
        QCOMPARE(hub.sent().size(), 1);
        settings.confirmed(Protocol::RazeroModem);
        hub.connectDevice();
        QCOMPARE(hub.sent(), (QByteArrayList{ list, list }));
    }

    void modelTree()
    {
        support::RecordingHub hub;
        support::Settings settings;
        auto data = std::make_unique<razero_modem::Data>(hub, settings.protocol());
        // Taken before the move: moving the unique_ptr leaves the Data at its address, so this
        // stays valid as long as the root lives.
        razero_modem::data::IParams& params = data->params();
        razero_modem::Model root(std::move(data), settings.collection());
        // Answers the request sent on creation. The power is now "H", so setting it to 1 below
        // counts as a change.
        hub.respondRaw("uhf,pwr  H\r\n");

        // Goes by property names, so a renamed or unregistered property fails here although the
        // C++ getters still compile.
        QObject* uhf = root.property("params").value<QObject*>()->property("uhf").value<QObject*>();
        QVERIFY(uhf);
        QObject* pwr = uhf->property("pwr").value<QObject*>();
        QCOMPARE(pwr->property("values").toStringList(), (QStringList{ "High", "Low" }));
        QVERIFY(root.property("terminal").value<QObject*>());
        QVERIFY(root.property("tools").value<QObject*>()->property("reset").value<QObject*>());
        QVERIFY(root.property("scripts").value<QObject*>());

        // update() of the root only makes the change rows be read again.
        auto* changes = root.params()->changes();
        params.uhf().setPwr(1);
        params.requestConfig();
        // The row still shows the edit although the data has dropped it with the new request.
        // update() alone brings the count to 0, without an answer from the modem.
        QCOMPARE(changes->rowCount(), 1);
        QSignalSpy sections(root.params()->uhf(), &razero_modem::model::Uhf::update);
        emit root.update();
        QCOMPARE(changes->rowCount(), 0);
        QCOMPARE(sections.size(), 0);
    }

    // The modem's scripts are the "olms" files of the folder "razeroModem";
    // each line goes out after the answer to the one before.
    void scripts()
    {
        QString const folder = utils::AppPath::assets(QStringLiteral("scripts/razeroModem"));
        QVERIFY(QDir().mkpath(folder));
        QString const path = QDir(folder).filePath(QStringLiteral("tst_modem_root.olms"));
        {
            // The block closes the file, so its text is on disk before the scripts are read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("ost,mdm,par:uhf,pwr,L\nost,mdm,par:cfg,save\n");
        }
        // Same base name, other extension: if it were listed too, the name would be counted twice
        // below.
        QFile ignored(QDir(folder).filePath(QStringLiteral("tst_modem_root.ols")));
        QVERIFY(ignored.open(QIODevice::WriteOnly));
        ignored.close();

        support::RecordingHub hub;
        support::Settings settings;
        razero_modem::Model root(std::make_unique<razero_modem::Data>(hub, settings.protocol()),
                                 settings.collection());
        // Drops the request sent on creation, so that sent() starts with the script.
        hub.clear();
        razero_modem::model::Scripts& scripts = *root.scripts();
        emit scripts.update();
        QStringList names;
        for (int row = 0; row < scripts.rowCount(); ++row)
            names << scripts.data(scripts.index(row), 256).toString();
        QVERIFY(names.contains(QStringLiteral("tst_modem_root")));
        // The folder may hold other scripts, so the row is looked up by name.
        qsizetype const row = names.indexOf(QStringLiteral("tst_modem_root"));
        QCOMPARE(names.count(QStringLiteral("tst_modem_root")), 1);

        emit scripts.send(row);
        // Only the first line is out, ended with "\r\n" instead of the file's "\n" and with no
        // "+++" ahead of it. The answer releases the second.
        QCOMPARE(hub.sent(), QByteArrayList{ "ost,mdm,par:uhf,pwr,L\r\n" });
        hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(hub.sent(), (QByteArrayList{ "ost,mdm,par:uhf,pwr,L\r\n", "ost,mdm,par:cfg,save\r\n" }));

        QFile::remove(path);
        ignored.remove();
    }
};

QTEST_GUILESS_MAIN(TestModemRoot)
#include "tst_modem_root.moc"
