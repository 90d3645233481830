#pragma once

#include "kit/peer/EventCount.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace kit::peer {

struct Instance;

// A scripted device on 127.0.0.1 and the program's own models over
// throw-away settings, joined by a link the test picks (`link`, set before
// the peer is used; the kinds of device say which they offer):
// - "socket": a TCP connection straight from the models' hub to the device,
//   the device taken as found (`connectDevice()`, `disconnectDevice()`);
// - "search": the program's own connection and device search (`open()`,
//   `close()`);
// - "program": the program's settings, main and communication models as the
//   window holds them, with the live connection (`start()`); tests hand
//   `settingsModel`, `mainModel` and `communicationModel` to the harness.
// `reset()` makes fresh settings, models and device; the earlier ones stay
// alive (views may still hold them) until the peer goes.
//
// Texts that carry bytes (requests, replies, file bodies) are Latin-1: one
// character per byte; `write` sends UTF-8.
class Device : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY modelsChanged)
    Q_PROPERTY(QObject* settingsModel READ settingsModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* mainModel READ mainModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* communicationModel READ communicationModel NOTIFY modelsChanged)
    // The satellite systems over the same settings, for `SettingsModel.satSystems`.
    Q_PROPERTY(QObject* satSystems READ satSystems NOTIFY modelsChanged)
    Q_PROPERTY(QUrl folder READ folder NOTIFY modelsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QStringList sent READ sent NOTIFY sentChanged)
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)

public:
    ~Device() override;

    QString link() const { return link_; }
    void setLink(QString const& link);
    QObject* settingsModel() const;
    QObject* mainModel() const;
    QObject* communicationModel() const;
    QObject* satSystems() const;
    // An empty folder for downloads, new with every reset.
    QUrl folder() const;
    // The hub reported the device connected (and not since disconnected).
    bool connected() const;
    // Every command the models sent, in order.
    QStringList sent() const;
    // Every error text the models put on the hub (for the status line).
    QStringList errors() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearSent();
    // How often exactly that command was sent.
    Q_INVOKABLE int sentCount(QString const& line) const;
    // The event the program handles now, and the events in which exactly
    // that command was sent (EventCount): a command the program sends
    // because of an event goes out while it handles that event.
    Q_INVOKABLE int currentEvent() const;
    Q_INVOKABLE QList<int> sentInEvents(QString const& line) const;
    // The requests the hub's turns hold out at the device now: reads,
    // writes and the "$" lines sent beside them.
    Q_INVOKABLE int requestsAtDevice() const;
    // The program's own time since the peer was made, in ms: the clock less
    // what the thread of the models and views waited for a processor
    // (support::LoopWatch). A loaded machine stretches the clock, not this:
    // what the program is late by on the clock and not by this, it was kept
    // waiting. Asked from that thread.
    Q_INVOKABLE qint64 ownTime() const;
    // The hub's status-line texts go to this main model's `error(text)`,
    // `message(text)` and `withdraw(text)`, as in the program; null stops
    // them.
    Q_INVOKABLE virtual void attach(QObject* mainModel);

    // The socket link.
    Q_INVOKABLE bool connectDevice();
    Q_INVOKABLE void disconnectDevice();
    // The search link: opens the connection and runs the event loop, as the
    // program does, until the device search gives its verdict (found, or
    // not found); true when found. Closes it as the program does.
    Q_INVOKABLE bool open();
    Q_INVOKABLE void close();
    // The program link: fresh models over fresh settings (the terminal
    // output keeping bufferSize characters), the connection opened as by
    // open(); true once the device is recognised. What the device model and the search
    // send on their own is over before it returns.
    Q_INVOKABLE bool start(int bufferSize = 100000);

    // The device answers every later request holding `request` with `reply`.
    Q_INVOKABLE virtual void answer(QString const& request, QString const& reply);
    // The device forgets every answer and stays silent.
    Q_INVOKABLE void forget();
    // What the device received on its current connection since the mark, as
    // Latin-1 text and as hex digits ("2b2b2b"); how often part is in it.
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE QString receivedHex() const;
    Q_INVOKABLE int count(QString const& part) const;
    Q_INVOKABLE void mark();
    Q_INVOKABLE bool waitReceived(QString const& text, int ms = 3000) const;
    Q_INVOKABLE bool peerConnected() const;
    // The device closes the line; the program hears of it as of a device
    // that has gone.
    Q_INVOKABLE void dropLine();
    // The device sends the text as UTF-8, or the bytes given as hex digits.
    Q_INVOKABLE void write(QString const& text);
    Q_INVOKABLE void writeHex(QString const& hex);
    // The device sends size random bytes in blocks of random sizes, letting
    // the event loop turn between them; fileHoldsStream() compares with it.
    Q_INVOKABLE void writeRandom(int size);

    // Local files, for the download and logging checks.
    Q_INVOKABLE QString readFile(QUrl const& file) const;
    Q_INVOKABLE bool writeFile(QUrl const& file, QString const& body) const;
    Q_INVOKABLE bool fileExists(QUrl const& file) const;
    Q_INVOKABLE qint64 fileSize(QUrl const& file) const;
    // The local file holds exactly what writeRandom sent.
    Q_INVOKABLE bool fileHoldsStream(QUrl const& file) const;
    Q_INVOKABLE QStringList entries(QUrl const& folder) const;
    Q_INVOKABLE bool makeFolder(QUrl const& folder) const;
    // A path in the test's folder that cannot be written.
    Q_INVOKABLE QUrl unwritable() const;
    // The settings file as text, for checks of what is stored.
    Q_INVOKABLE QString settingsText() const;

    // A script file of the device's family in the program's script folder;
    // the scripts written are removed with the peer or by removeScripts().
    Q_INVOKABLE bool writeScript(QString const& name, QByteArray const& content);
    Q_INVOKABLE void removeScripts();
    // The script's file goes while the program still lists it.
    Q_INVOKABLE void removeScript(QString const& name);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void modelsChanged();
    void sentChanged();
    void errorsChanged();
    void connectedChanged();

protected:
    enum class Family { Receiver, Modem };

    Device(Family family, QString link, QObject* parent);

    Instance& current() const { return *instances_.back(); }
    bool built() const { return !instances_.empty(); }
    // The device's own models of the current link over the instance's
    // settings, hub and far end.
    virtual void build(Instance& instance) = 0;
    // What the hub sent, after it was kept in `sent`.
    virtual void sentBytes(Instance& instance, QByteArray const& bytes);
    // Whether the search link found the device.
    virtual bool found(Instance const& instance) const;
    // The bytes reach the models as the device's: over the line where there
    // is one, else straight through the protocol.
    void deliver(QByteArray const& bytes);
    QObject* attached() const { return mainModel_; }
    // A TCP connection from the instance's hub to its far end (connecting),
    // and its end (no word to the hub): what is still to be written goes
    // first when flush, else it is dropped.
    void openSocket(Instance& instance);
    void closeSocket(Instance& instance, bool flush = false);
    // The program's device search on a port that openPort opens, until its
    // verdict: true when isFound. The scripted device answers from this
    // thread: when the thread is held (a loaded machine keeps it waiting for
    // a processor, or drawing a frame takes it for long), the device is held
    // with it, and the search may give up before the device's answer is
    // through, or before the device has even read what was asked; a real
    // device answers on its own, and the search reads an answer that came
    // during a stall. A search that gave up after the device was asked, or
    // with less than the device's time of the program's own time (the clock
    // less what the thread waited for a processor), is run again then, as a
    // user would connect again: again() closes the port and points the last
    // connection at the device once more (the failed search put back the
    // confirmed one), and the given-up attempt's error texts are dropped. A
    // search that gave up without asking the device fails at once, and so
    // does one that gave up three times.
    bool search(Instance& instance, std::function<void()> const& openPort, std::function<bool()> const& isFound,
                std::function<void()> const& again);

private:
    void wire(Instance& instance);
    QString scriptPath(QString const& name) const;

    EventCount events_;
    QElapsedTimer clock_;
    qint64 const waitedAtStart_;
    Family const family_;
    QString link_;
    bool complete_ = false;
    std::vector<std::unique_ptr<Instance>> instances_;
    QPointer<QObject> mainModel_;
    QByteArray streamed_;
    int bufferSize_ = 100000;
    QStringList scripts_;
};

} // namespace kit::peer
