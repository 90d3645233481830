#pragma once

#include "kit/RecordingModel.h"

#include <QStringList>

namespace kit {

// Stand-in for `MainModel`. `isConnected()` already answers true inside
// handlers of `connected` and false inside handlers of `disconnected`.
// Views' status texts are kept: `errors` and `messages` hold every text
// emitted through `error(text)` and `message(text)`; the port signals are
// recorded in `calls`.
class MainModel : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY errorsChanged)
    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)
    Q_PROPERTY(QStringList withdrawn MEMBER withdrawn_ NOTIFY withdrawnChanged)
    // What isTerminalMode() answers; a test sets it before connectDevice().
    Q_PROPERTY(bool terminalMode MEMBER terminalMode_ NOTIFY terminalModeChanged)
    // What `isDownloadMode()` answers; the hub's `downloadMode(bool)` in the
    // program, set by the tests here.
    Q_PROPERTY(bool downloadMode MEMBER downloadMode_ NOTIFY downloadModeChanged)
    // Every byte array the views handed to `send`, as Latin-1 text.
    Q_PROPERTY(QStringList sent READ sent NOTIFY sentChanged)

public:
    explicit MainModel(QObject* parent = nullptr);

    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE bool isTerminalMode() const { return terminalMode_; }
    Q_INVOKABLE bool isDownloadMode() const { return downloadMode_; }
    QStringList errors() const;
    QString lastError() const;
    QStringList messages() const;
    QStringList sent() const;

    // Test helpers: a device comes or goes.
    Q_INVOKABLE void connectDevice();
    Q_INVOKABLE void disconnectDevice();
    // Disconnected without a signal, every record cleared.
    Q_INVOKABLE void reset();
    // As the program's: the same status message in the language shown now,
    // where the program built it (receiver::StatusText).
    Q_INVOKABLE QString retranslated(QString const& text);
    // As the program's: the status line empties if `text` is the last text
    // posted (as retranslated() gave it after a switch); each withdrawn
    // text is kept in `withdrawn`.
    Q_INVOKABLE void withdraw(QString const& text);
    // Test helper: a status message the program builds from the source
    // text `source` of the catalogue context `context`, as its models post
    // it on the hub.
    Q_INVOKABLE void postBuilt(QString const& context, QString const& source);

signals:
    void connected();
    void disconnected();
    void error(QString const& text);
    void message(QString const& text);
    void appLanguageChanged();
    void openNewPort();
    void openLastPort();
    void closeCurrentPort();
    void openRecentPort(int index);
    void reconnectEx(int seconds);
    void errorsChanged();
    void messagesChanged();
    void withdrawnChanged();
    void terminalModeChanged();
    void downloadModeChanged();
    void send(QByteArray const& cmd);
    void sentChanged();

private:
    bool connected_ = false;
    bool terminalMode_ = false;
    bool downloadMode_ = false;
    QStringList errors_;
    QStringList messages_;
    QStringList sent_;
    QStringList withdrawn_;
    // The last text posted.
    QString shown_;
};

} // namespace kit
