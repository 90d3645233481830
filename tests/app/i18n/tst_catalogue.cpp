/*
 * Checks the Russian translation from three sides: the compiled catalogue against tables of
 * expected texts, the .ts source for entries left open, and the running program's texts as the
 * language changes. The tables feed russian() through its data function, one row for each pair.
 * The language tests provoke real socket and serial port errors, because Qt builds those texts at
 * the moment of failure, and compare them before and after settings::model::Language switches.
 * That model must exist while Russian is expected, and the stored language must be set before it
 * is made.
 */
#include "Engine.h"
#include "receiver/StatusText.h"
#include "settings/Collection.h"
#include "settings/ICommon.h"
#include "settings/model/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QObject>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// The members point to string literals, which live as long as the program, so the tables copy no
// text. They hold UTF-8 and have to be turned into QString with fromUtf8().
struct Pair
{
    // Part of the lookup key: the same English text may be translated differently in another
    // context, as "Port" and "Host" are looked up by their view.
    char const* context;
    char const* english;
    char const* russian;
};

// The Russian texts the program gives, by area: (context, English, Russian).
// Contexts are the file base names of the views and "QObject" (or the class
// named) for the texts the libraries and the models build.
QList<Pair> const connectionLayer{
    {"connection::Model", "Serial Port", "Последовательный порт"},
    {"connection::Model", "Bluetooth", "Bluetooth"},
    {"connection::Model", "Network", "Сеть"},
    {"connection::model::port::Bluetooth", "Scan Devices", "Сканировать"},
    {"QObject", "Scan Devices", "Сканировать"},
    {"QObject", "Scanning...", "Сканирование..."},
    {"QObject", "Interrupted by user", "Прервано пользователем"},
    {"QObject", "No serial port is chosen", "Последовательный порт не выбран"},
    {"QObject", "Serial port %1 not found", "Последовательный порт %1 не найден"},
    {"QObject", "Serial port %1 was removed", "Последовательный порт %1 был отключен"},
    {"QObject", "Serial port %1 is busy: another program is using it",
     "Последовательный порт %1 занят: его использует другая программа"},
    {"QObject", "No permission to open serial port %1", "Нет прав на открытие последовательного порта %1"},
};

// The place marker %1 stands in both texts of the second pair. The comparison is exact, so a
// translation that lost its marker would fail here.
QList<Pair> const shell{
    {"QObject", "A suitable receiver was not found", "Подходящий приемник не обнаружен"},
    {"model::ReconnectWaiter", "Reconnect in %1s ...", "Повторное соединение через %1 с ..."},
};

QList<Pair> const ntripClient{
    // The separator after the colon stays, so the error text keeps apart.
    {"QObject", "Ntrip Client: ", "Ntrip клиент: "},
    {"QObject", "no HTTP response", "нет HTTP ответа"},
    {"QObject", "Once", "Один раз"},
    {"QObject", "1 second", "Каждую секунду"},
    {"QObject", "5 seconds", "Каждые 5 секунд"},
};

// Texts the receiver's file models build under their class contexts.
QList<Pair> const files{
    {"QObject", "The record parameters are not read from the receiver yet; nothing is sent",
     "Параметры записи еще не прочитаны из приемника; ничего не отправлено"},
    {"razero::data::files::session::data::EmmMode", "Storage overflow action", "Переполнение памяти"},
    {"razero::data::files::session::data::EmmMode", "Stop record file", "Остановить запись файла"},
    {"razero::data::files::session::data::FnameMode", "File name suffix", "Суффикс имени файла"},
    {"razero::data::files::session::data::FnameMode", "Ordinal number", "Порядковый номер"},
};

// "DGPS" reads the same in both languages, so its row passes whether or not the catalogue holds
// it. Rows whose two texts differ need a real entry.
QList<Pair> const solutions{
    {"QObject", "No solution", "Нет решения"},
    {"QObject", "Standalone", "Автономное"},
    {"QObject", "DGPS", "DGPS"},
    {"QObject", "Float", "Плавающее"},
    {"QObject", "Fix", "Фиксированное"},
    {"QObject", "Other", "Другое"},
};

// The modem's parameter, information and ADC titles; "(none)" in the
// tables shows the English text.
QList<Pair> const modem{
    {"razero_modem::data::Params", "Can not read the modem configuration",
     "Не удается прочитать конфигурацию модема"},
    {"QObject", "Serial Number", "Серийный номер"},
    {"QObject", "Revision", "Revision"},
    {"QObject", "Power ", "Мощность "},
    {"QObject", "Mode", "Режим"},
    {"QObject", "Protocol", "Протокол"},
    {"QObject", "SBaud Rate", "SBaud Rate"},
    {"QObject", "Baud Rate", "Скорость"},
    {"QObject", "RX, MHz", "RX, MHz"},
    {"QObject", "TX, MHz", "TX, MHz"},
    {"QObject", "Frequency Low Bound, MHz", "Минимальная частота"},
    {"QObject", "Frequency Upper Bound, MHz", "Максимальная частота"},
    {"QObject", "Supply", "Supply"},
    {"QObject", "Device Name", "Имя устройства"},
    {"QObject", "Device Pin", "ПИН устройства"},
    {"QObject", "Destination Name", "Имя получателя"},
    {"QObject", "SSID", "SSID"},
    {"QObject", "Pass Phrase", "Пароль"},
    {"QObject", "Security", "Безопасность"},
    {"QObject", "Open network", "Открытая сеть"},
    {"QObject", "Address", "Адрес"},
    {"QObject", "Port", "Порт"},
    {"QObject", "Rx", "Rx"},
    {"QObject", "Tx", "Tx"},
    {"QObject", "Status", "Статус"},
    {"QObject", "Id", "Id"},
    {"QObject", "Model", "Модель"},
    {"QObject", "Serial number", "Серийный номер"},
    {"QObject", "Firmware", "Прошивка"},
    {"QObject", "Bootloader", "Загрузчик"},
    {"QObject", "CPU", "CPU"},
    {"QObject", "Digital", "Цифровая часть"},
    {"QObject", "RF", "RF часть"},
    {"QObject", "Temperature Digital, %1C", "Температура цифровой части, %1C"},
    {"QObject", "Temperature RF, %1C", "Температура RF части, %1C"},
    {"QObject", "Rssi", "Rssi"},
    {"QObject", "Antenna", "Антенна"},
    {"QObject", "Power", "Питание"},
    {"QObject", "8v4", "8v4"},
    {"Adc", "ADC", "ADC"},
};

// The main window, its menu and status bar.
QList<Pair> const mainWindow{
    {"BaseWindow", "ViziziZIDU", "ВизизиЗИДУ"},
    {"Menu", "Language", "Язык"},
    {"Menu", "About Program", "О Программе"},
    {"Menu", "Autorization options", "Опции приемника"},
    {"Language", "Language", "Язык"},
    {"Block", "About Program", "О Программе"},
    {"Delegate", "Version", "Версия"},
    {"Delegate", "Date", "Дата"},
    {"Protocols", "Provided protocols in default mode", "Поиск устройств в основном режиме"},
    {"Protocols", "< none >", "< нет >"},
    {"CloseDialog", "Stop logging", "Остановить запись"},
    {"CloseDialog", "Save", "Сохранить"},
    {"CloseDialog", "Not Save", "Не сохранять"},
    {"CloseDialog", "Cancel", "Отмена"},
    {"Message", "Stop logging before closing the connection!", "Необходимо остановить запись до закрытия соединения!"},
    {"Send", "Send", "Отправить"},
    {"ConfirmDialog", "Yes", "Да"},
    {"ConfirmDialog", "No", "Нет"},
    {"OpenFileDialog", "Open", "Открыть"},
    {"ProgressDialog", "Cancel", "Отмена"},
    {"ProgressDialog", "Downloading interrupted by user", "Скачивание прервано пользователем"},
    {"SaveFileDialog", "Save", "Сохранить"},
    {"SaveFolderDialog", "Save", "Сохранить"},
    {"Total", "Total files: ", "Количество файлов: "},
    {"Delete", "Delete file", "Удалить файл"},
    {"Delete", "Are you sure to delete ", "Вы уверены, что хотите удалить файл приемника "},
};

// The connection page and its panels.
QList<Pair> const connectionPage{
    {"Connection", "New connection", "Новое соединение"},
    {"Connection", "Recent connections", "Недавние соединения"},
    {"ConnectButton", "Select connection parameters", "Тип подключения не задан"},
    {"Host", "Host", "Адрес"},
    {"Port", "Port", "Порт"},
    {"Login", "Login", "Имя"},
    {"Password", "Password", "Пароль"},
    {"Proxy", "Proxy", "Прокси"},
    {"Title", "Last connection", "Последнее соединение"},
    {"Title", "Current connection", "Текущее соединение"},
    {"New", "New connection", "Новое соединение"},
    {"Recent", "Recent connections", "Недавние соединения"},
    {"ReceiverInfo", "Receiver Info", "Информация о приемнике"},
    {"ReceiverInfo", "Modem Info", "Информация о модеме"},
};

// One message of the .ts file, filled piece by piece as entries() meets its elements.
struct Entry
{
    QString context;
    QString source;
    QString translation;
    // The type attribute of the translation element; empty when the element has none, which is how
    // a finished entry is marked.
    QString type;
};

// Every message of a .ts file, obsolete and vanished ones left out.
QList<Entry> entries(QString const& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        // The list is empty here just as for a file without messages, so callers have to look at
        // the error before they judge the list.
        return {};
    }
    QList<Entry> result;
    QXmlStreamReader xml(&file);
    // Kept from one message to the next: a .ts context gives its name once, ahead of all its
    // messages.
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from empty texts, so a message that lacks a source cannot inherit the one
            // before it.
            entry = Entry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Attributes must be taken first: readElementText() moves the reader on to the end
            // tag, where they can no longer be read.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural translations sit in child elements. Their texts are joined here, whereas the
            // default behaviour would raise an XML error on the first child.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The entry is stored as soon as its translation is read, which relies on the source
            // element coming before it in the message.
            if (entry.type != QLatin1String("obsolete") && entry.type != QLatin1String("vanished"))
                result.append(entry);
        }
    }
    // A broken file still returns the entries read up to the break, so a filled list alone does
    // not mean success.
    if (xml.hasError())
        *error = xml.errorString();
    return result;
}

// What a socket says when nothing listens at its port.
QString refusedText()
{
    // Outlives the block below, which closes the server on leaving. The system has just given out
    // this port as free, so a connection to it should then be refused.
    quint16 port = 0;
    {
        QTcpServer server;
        // With no port named, listen() lets the system choose one.
        if (!server.listen(QHostAddress::LocalHost))
            return QStringLiteral("no free port");
        port = server.serverPort();
    }
    QTcpSocket socket;
    QSignalSpy failed(&socket, &QAbstractSocket::errorOccurred);
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The wait runs the event loop for up to three seconds. A timeout gives a marker text that
    // matches no expected text, so the calling test fails with a readable reason.
    if (!failed.wait(3000))
        return QStringLiteral("no error");
    // Built anew on each call, so the text shows the language in force now; the tests rely on this
    // by calling again after each switch.
    return socket.errorString();
}

// What a serial port says when its device does not exist.
QString missingPortText()
{
    // The path lies in /dev but names no device, so open() is expected to fail; success is
    // reported as a text of its own.
    QSerialPort port(QStringLiteral("/dev/vizizi-no-such-port"));
    if (port.open(QIODevice::ReadWrite))
        return QStringLiteral("opened");
    return port.errorString();
}

} // namespace

// Covers the catalogue as data first and its effect at run time afterwards. The test functions
// share no members; each sets up its own translator or settings, and the language tests leave the
// application's language to the lifetime of their Language model.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Points QStandardPaths at separate test locations before any test runs, so code that asks it
    // for a writable place does not touch the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each text the program shows in Russian, from the compiled catalogue.
    void russian_data()
    {
        // The columns are filled by position, so their order has to match the order of the values
        // streamed into each row below.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // Holds pointers to the tables, so no table is copied. A table that is not listed here is
        // never checked.
        QList<std::pair<char const*, QList<Pair> const*>> const areas{
            {"connection layer", &connectionLayer}, {"shell", &shell},           {"NTRIP client", &ntripClient},
            {"solutions", &solutions},              {"modem", &modem},           {"main window", &mainWindow},
            {"connection page", &connectionPage}, {"files", &files},
        };
        for (auto const& [area, pairs] : areas) {
            // The row name carries area, context and English text, for example "solutions: QObject
            // / Fix", so a failure names its entry directly.
            for (Pair const& pair : *pairs)
                QTest::addRow("%s: %s / %s", area, pair.context, pair.english)
                    << QString::fromUtf8(pair.context) << QString::fromUtf8(pair.english)
                    << QString::fromUtf8(pair.russian);
        }
    }

    void russian()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // Asked directly and never installed, so the result does not depend on the language the
        // application is using.
        QTranslator catalogue;
        // Has to be checked: with no catalogue every lookup comes back empty, and rows with equal
        // texts such as "DGPS" would still pass through the fallback below.
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/main_ru.qm")));
        QString const translated = catalogue.translate(context.toUtf8().constData(), english.toUtf8().constData());
        // An entry equal to its English text may be left out of the
        // compiled catalogue: the English text then shows.
        QCOMPARE(translated.isEmpty() ? english : translated, russian);
    }

    // Every entry of the catalogue is finished and says something.
    void noUnfinishedEntry()
    {
        QString error;
        // VIZIZI_RU_TS must be defined by the build as a string literal with the path of the .ts
        // file.
        QList<Entry> const all = entries(QStringLiteral(VIZIZI_RU_TS), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Keeps the test from passing on nothing: without entries the loop below would find none
        // open.
        QVERIFY(all.size() > 100);
        // Gathers all open entries before failing, so one run lists everything left to translate.
        QStringList open;
        for (Entry const& entry : all) {
            // The two conditions differ: a draft translation has text but is still marked
            // unfinished, while an entry without the mark may be empty.
            if (entry.type == QLatin1String("unfinished") || entry.translation.isEmpty())
                open << entry.context + QStringLiteral(" / ") + entry.source;
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    }

    // Qt's own texts (socket and serial port errors) and the way numbers are
    // written follow the language the user chose, with the program's, and go
    // back with it.
    void qtTextsFollowTheLanguage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        settings::Collection collection(dir.filePath(QStringLiteral("settings.ini")));
        collection.common().language().setValue(QStringLiteral("ru"));
        // Taken while "ru" is already stored but no Language model exists yet. The next check
        // shows that the stored value alone changes nothing.
        QString const english = refusedText();
        QCOMPARE(english, QStringLiteral("Connection refused"));
        QString const englishPort = missingPortText();
        {
            // Constructing the model applies the stored language; the checks that follow expect
            // Russian without any call to selectLanguage().
            settings::model::Language language(collection.common());
            QCOMPARE(refusedText(), QStringLiteral("Отказано в соединении"));
            QCOMPARE(englishPort, QStringLiteral("No such file or directory"));
            QCOMPARE(missingPortText(), QStringLiteral("Файл или каталог не существует"));
            QCOMPARE(QCoreApplication::translate("Title", "Last connection"), QStringLiteral("Последнее соединение"));
            // 1536 / 1024 is 1.5, written with two decimals as 1,50. A default-constructed QLocale
            // follows the application's default locale, so this shows that the number format was
            // switched along with the texts.
            QCOMPARE(QLocale().toString(1536.0 / 1024, 'f', 2), QStringLiteral("1,50"));
            // Index 0 is English and 1 is Russian, as the comparisons after each call show.
            language.selectLanguage(0);
            // Compared with the text taken before the model existed, so going back has to restore
            // exactly the first state.
            QCOMPARE(refusedText(), english);
            QCOMPARE(missingPortText(), englishPort);
            QCOMPARE(QCoreApplication::translate("Title", "Last connection"), QStringLiteral("Last connection"));
            QCOMPARE(QLocale().toString(1536.0 / 1024, 'f', 2), QStringLiteral("1.50"));
            language.selectLanguage(1);
            QCOMPARE(refusedText(), QStringLiteral("Отказано в соединении"));
            QCOMPARE(QLocale().toString(1536.0 / 1024, 'f', 2), QStringLiteral("1,50"));
        }
        // Gone with the model.
        QCOMPARE(refusedText(), english);
    }

    // As in the program: the language settings, then the QML engine with a
    // window loaded. Qt's own texts follow the switches however the
    // program started, also on the status line: an error posted before a
    // switch is built again in the new language, the part Qt gave included,
    // and one made after it reads in the new language from the start.
    void qtTextsFollowTheLanguageInTheProgram_data()
    {
        // serialPort chooses between the bare Qt error and the same error inside the program's own
        // sentence; russian and english are the full texts expected for that choice.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("serialPort");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        for (QString const& start : {QStringLiteral("ru"), QStringLiteral("en")}) {
            QTest::addRow("socket's error, started in %s", qPrintable(start))
                << start << false << QStringLiteral("Отказано в соединении") << QStringLiteral("Connection refused");
            // Both halves of this text must change language: the words before ttyUSB0 come from
            // the program's catalogue and the reason after the colon from Qt's.
            QTest::addRow("serial port's error with Qt's, started in %s", qPrintable(start))
                << start << true << QStringLiteral("Последовательный порт ttyUSB0: Отказано в соединении")
                << QStringLiteral("Serial port ttyUSB0: Connection refused");
        }
    }

    // Goes from the starting language to the other one and back. At each stop it checks a freshly
    // built error, and after each switch also the rebuilt form of the text posted before it.
    void qtTextsFollowTheLanguageInTheProgram()
    {
        QFETCH(QString, start);
        QFETCH(bool, serialPort);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // The connection layer's text around an error Qt gave.
        auto const error = [serialPort] {
            // Makes a real failure on each call, so the reason is worded in the language of that
            // moment.
            QString const qt = refusedText();
            // tr() is looked up at call time too. The two-argument arg() fills both markers in one
            // pass, so a percent sign inside Qt's text would not be taken for a marker.
            return serialPort ? QObject::tr("Serial port %1: %2").arg(QStringLiteral("ttyUSB0"), qt) : qt;
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Comes ahead of the language model and of the first error text, since again() below is
        // asked about texts built after this point.
        receiver::StatusText::noteSources();
        settings::Collection collection(dir.filePath(QStringLiteral("settings.ini")));
        // Must precede the Language model, which takes its starting language from this setting.
        collection.common().language().setValue(start);
        settings::model::Language language(collection.common());
        Engine engine;
        // A bare QtObject is enough to give the engine a root object, and it needs no window
        // system, which this test does not start.
        engine.loadData("import QtQml\nQtObject {}\n");
        // A document that failed to load would leave no root object, and the switches below would
        // then run without a loaded engine.
        QCOMPARE(engine.rootObjects().size(), 1);

        bool const startedInRussian = start == QLatin1String("ru");
        // For a start in "en" with the socket's error, first is "Connection refused" and second is
        // "Отказано в соединении"; a start in "ru" swaps them.
        QString const first = startedInRussian ? russian : english;
        QString const second = startedInRussian ? english : russian;
        QString const before = error();
        QCOMPARE(before, first);
        // Posted before the switch, because again() is given this old wording afterwards and has
        // to find its way from it to the new language.
        receiver::StatusText::posted(before);

        language.selectLanguage(startedInRussian ? 0 : 1);
        // The argument is still the text in the first language; only the result is in the second.
        QCOMPARE(receiver::StatusText::again(before), second);
        QString const after = error();
        QCOMPARE(after, second);
        // This text was first built after a switch, so the way back also covers a message that
        // never existed in the starting language.
        receiver::StatusText::posted(after);

        language.selectLanguage(startedInRussian ? 1 : 0);
        // Rebuilds the second message in the starting language, the opposite direction to the
        // check above.
        QCOMPARE(receiver::StatusText::again(after), first);
        QCOMPARE(error(), first);
    }
};

// Creates a QCoreApplication only: the sockets and translators get their event loop and
// application object without a display.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
