#include "utils/Language.h"
#include "utils/data/control/String.h"
#include "utils/model/control/String.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// A catalogue that knows every text: it marks what it translated.
class Marking : public QTranslator
{
public:
    QString translate(char const*, char const* source, char const* = nullptr, int = -1) const override
    {
        return QStringLiteral("ru:") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

QString durationTitle()
{
    return QCoreApplication::translate("QObject", "File duration, min");
}

} // namespace

// A title held by a text pair follows the language: the pair looks it up
// when read, and the views' copy announces the new title at once.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void changeIsAnnounced()
    {
        QSignalSpy changed(&utils::Language::instance(), &utils::Language::changed);
        Marking russian;
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(changed.count(), 1);
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(changed.count(), 2);
    }

    void titleFollowsTheLanguage()
    {
        utils::data::control::String data;
        data.set(&durationTitle, QStringLiteral(" 10 "));
        utils::model::control::String view(data);
        QCOMPARE(view.name(), QStringLiteral("File duration, min"));
        QSignalSpy nameChanged(&view, &utils::model::control::String::nameChanged);
        {
            Marking russian;
            QCoreApplication::installTranslator(&russian);
            QCOMPARE(data.name(), QStringLiteral("ru:File duration, min"));
            QCOMPARE(view.name(), QStringLiteral("ru:File duration, min"));
            QCOMPARE(nameChanged.count(), 1);
            QCoreApplication::removeTranslator(&russian);
        }
        QCOMPARE(view.name(), QStringLiteral("File duration, min"));
        QCOMPARE(nameChanged.count(), 2);
        QCOMPARE(view.value(), QStringLiteral("10"));
    }

    void givenTextStaysAsGiven()
    {
        // A title taken from the device (not from the catalogue) is kept.
        utils::data::control::String data;
        data.set(&durationTitle, QString());
        data.setName(QStringLiteral("Duration"));
        Marking russian;
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(data.name(), QStringLiteral("Duration"));
        QCoreApplication::removeTranslator(&russian);
    }

    void clearedTitleStaysEmpty()
    {
        utils::data::control::String data;
        data.set(&durationTitle, QStringLiteral("1"));
        data.clear(utils::data::control::IString::Name);
        QVERIFY(data.name().isEmpty());
        QVERIFY(data.nameChanged());
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
