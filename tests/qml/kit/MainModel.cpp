/*
 * Plays the program's hub for views: it listens to its own signals and files what they carry into
 * lists or into the call record. `shown_` follows the latest text from either error() or
 * message(), and withdraw() and retranslated() compare against it.
 */
#include "kit/MainModel.h"

#include "receiver/StatusText.h"

#include <QCoreApplication>

namespace kit {

MainModel::MainModel(QObject* parent)
    : RecordingModel(parent)
{
    // As the program's: a status text is kept with its source.
    connect(this, &MainModel::error, this, &receiver::StatusText::posted);
    // Connected ahead of the recording slots; Qt runs slots in connection order, so the text is
    // posted before errorsChanged or messagesChanged goes out.
    connect(this, &MainModel::message, this, &receiver::StatusText::posted);
    connect(this, &MainModel::error, this, [this](QString const& text) {
        shown_ = text;
        errors_.append(text);
        emit errorsChanged();
    });
    connect(this, &MainModel::message, this, [this](QString const& text) {
        shown_ = text;
        messages_.append(text);
        emit messagesChanged();
    });
    connect(this, &MainModel::send, this, [this](QByteArray const& cmd) {
        // Latin-1 maps each byte to one character, so binary commands keep their length and
        // values.
        sent_.append(QString::fromLatin1(cmd));
        emit sentChanged();
    });
    connect(this, &MainModel::openNewPort, this, [this] { record(QStringLiteral("openNewPort")); });
    connect(this, &MainModel::openLastPort, this, [this] { record(QStringLiteral("openLastPort")); });
    connect(this, &MainModel::closeCurrentPort, this, [this] { record(QStringLiteral("closeCurrentPort")); });
    connect(this, &MainModel::reconnectEx, this,
            [this](int seconds) { record(QStringLiteral("reconnectEx(%1)").arg(seconds)); });
    connect(this, &MainModel::openRecentPort, this,
            [this](int index) { record(QStringLiteral("openRecentPort(%1)").arg(index)); });
}

bool MainModel::isConnected() const
{
    return connected_;
}

QStringList MainModel::errors() const
{
    return errors_;
}

QString MainModel::lastError() const
{
    // The check is needed because last() must not be called on an empty list.
    return errors_.isEmpty() ? QString() : errors_.last();
}

QStringList MainModel::messages() const
{
    return messages_;
}

QStringList MainModel::sent() const
{
    return sent_;
}

void MainModel::connectDevice()
{
    connected_ = true;
    emit connected();
}

void MainModel::disconnectDevice()
{
    connected_ = false;
    emit disconnected();
}

void MainModel::reset()
{
    connected_ = false;
    if (terminalMode_) {
        terminalMode_ = false;
        emit terminalModeChanged();
    }
    downloadMode_ = false;
    errors_.clear();
    messages_.clear();
    sent_.clear();
    withdrawn_.clear();
    shown_.clear();
    emit errorsChanged();
    emit messagesChanged();
    emit sentChanged();
    emit withdrawnChanged();
    clearCalls();
}

} // namespace kit

namespace kit {

QString MainModel::retranslated(QString const& text)
{
    QString const again = receiver::StatusText::again(text);
    // Follows the language switch, so that a later withdraw() with the new wording still matches.
    if (text == shown_)
        shown_ = again;
    return again;
}

void MainModel::withdraw(QString const& text)
{
    withdrawn_.append(text);
    emit withdrawnChanged();
    // The empty error clears `shown_` through the slot above and is also recorded: after
    // error("A"), withdraw("A") leaves `errors` as "A" and "".
    if (!text.isEmpty() && text == shown_)
        emit error(QString());
}

void MainModel::postBuilt(QString const& context, QString const& source)
{
    // The lambda owns UTF-8 copies of both texts, so it can run again after this call has
    // returned.
    emit message(receiver::StatusText::made([context = context.toUtf8(), source = source.toUtf8()] {
        return QCoreApplication::translate(context.constData(), source.constData());
    }));
}

} // namespace kit
