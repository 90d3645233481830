#include "kit/ReceiverPeer.h"

#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "support/ScriptedPeer.h"

#include <QFile>
#include <QHash>
#include <QTimer>

namespace kit {

namespace {

class NoSearch : public receiver::IProtocolObserver
{
public:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

} // namespace

struct ReceiverPeer::Instance
{
    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    receiver::Signals hub;
    NoSearch search;
    razero::Protocol protocol{ hub, search };
    std::unique_ptr<razero::Model> model;
    QHash<QByteArray, QByteArray> rules;
};

ReceiverPeer::ReceiverPeer(QObject* parent)
    : QObject(parent)
{
    reset();
}

ReceiverPeer::~ReceiverPeer() = default;

QObject* ReceiverPeer::model() const
{
    return current().model.get();
}

void ReceiverPeer::reset()
{
    if (!instances_.empty()) {
        // The old receiver goes silent: its timers stop as on a lost link.
        emit current().hub.disconnected();
        QObject::disconnect(&current().hub, nullptr, this, nullptr);
    }
    auto instance = std::make_unique<Instance>();
    instance->model = std::make_unique<razero::Model>(
        std::make_unique<razero::Data>(instance->hub, instance->settings.connection()), instance->settings);
    connect(&instance->hub, &receiver::Signals::send, this, &ReceiverPeer::sentLine);
    connect(&instance->hub, &receiver::Signals::error, this, [this](QString const& text) {
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "error", Q_ARG(QString, text));
    });
    connect(&instance->hub, &receiver::Signals::message, this, [this](QString const& text) {
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "message", Q_ARG(QString, text));
    });
    instances_.push_back(std::move(instance));
    sent_.clear();
    emit sentChanged();
    emit modelChanged();
}

void ReceiverPeer::attach(QObject* mainModel)
{
    if (mainModel_)
        QObject::disconnect(mainModel_, nullptr, this, nullptr);
    mainModel_ = mainModel;
    if (!mainModel_)
        return;
    connect(mainModel_, SIGNAL(connected()), this, SLOT(deviceConnected()));
    connect(mainModel_, SIGNAL(disconnected()), this, SLOT(deviceDisconnected()));
}

void ReceiverPeer::clearSent()
{
    sent_.clear();
    emit sentChanged();
}

int ReceiverPeer::count(QString const& line) const
{
    return int(sent_.count(line));
}

void ReceiverPeer::feed(QString const& bytes)
{
    emit current().hub.responsedRawData(bytes.toLatin1());
}

void ReceiverPeer::answer(QString const& prefix, QString const& what, QString const& body)
{
    emit current().hub.responsedRawData(frame(prefix.toLatin1(), what.toLatin1(), body.toLatin1()));
}

void ReceiverPeer::confirm(QString const& prefix, bool ok)
{
    emit current().hub.responsedRawData(confirmation(prefix.toLatin1(), ok));
}

void ReceiverPeer::sentence(QString const& content)
{
    emit current().hub.responsedRawData(support::ScriptedPeer::framed(content.toLatin1()));
}

void ReceiverPeer::script(QString const& line, QString const& prefix, QString const& body)
{
    QByteArray const key = line.toLatin1();
    if (body.isEmpty()) {
        current().rules.remove(key);
        return;
    }
    if (body == QLatin1String("ANS,CMD,OK") || body == QLatin1String("ANS,CMD,FAILED")) {
        current().rules.insert(key, confirmation(prefix.toLatin1(), body.endsWith(QLatin1String("OK"))));
        return;
    }
    QByteArray const what = key.mid(key.indexOf("$GET,") + 5).trimmed();
    current().rules.insert(key, frame(prefix.toLatin1(), what, body.toLatin1()));
}

QString ReceiverPeer::settingsText() const
{
    current().settings.sync();
    QFile file(current().settings.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QByteArray ReceiverPeer::confirmation(QByteArray const& prefix, bool ok)
{
    return support::ScriptedPeer::razeroConfirmation(prefix, ok);
}

QByteArray ReceiverPeer::frame(QByteArray const& prefix, QByteArray const& what, QByteArray const& body)
{
    return support::ScriptedPeer::razeroAnswer(prefix, what, body);
}

void ReceiverPeer::sentLine(QByteArray const& line)
{
    sent_.append(QString::fromLatin1(line));
    emit sentChanged();
    auto const rule = current().rules.constFind(line);
    if (rule == current().rules.constEnd())
        return;
    QByteArray const reply = *rule;
    Instance* const instance = &current();
    QTimer::singleShot(0, this, [this, instance, reply] {
        if (instance == &current())
            emit instance->hub.responsedRawData(reply);
    });
}

void ReceiverPeer::deviceConnected()
{
    emit current().hub.connected();
}

void ReceiverPeer::deviceDisconnected()
{
    emit current().hub.disconnected();
}

} // namespace kit
