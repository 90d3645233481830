#pragma once

#include "receiver/Signals.h"
#include "receiver/data/tools/ntrip/IClient.h"
#include "receiver/data/tools/ntrip/client/Corrections.h"
#include "receiver/data/tools/ntrip/client/PlainGet.h"
#include "receiver/data/tools/ntrip/client/ServerInfo.h"
#include "utils/SourceTable.h"

#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace receiver::data::tools::ntrip {

// The NTRIP client tool: asks a caster what it is and what it streams, and
// runs the correction stream into the receiver. What a caster is and what it
// streams are one answer (its header and its source table): asking the same
// caster for either while that answer comes, or within 10 s after it came
// whole, takes that answer instead of asking again. A source table is read as
// it arrives, one reply buffer at a time, and ends with an error line when it
// grows past 20000 rows or 2 MiB.
class Client : public QObject, public IClient
{
    Q_OBJECT

public:
    Client(receiver::Signals& hub, client::corrections::IFormat& format, client::corrections::INmea& nmea);
    ~Client() override;

    Client(Client const&) = delete;
    Client& operator=(Client const&) = delete;

    void attachObserver(IClientObserver* observer) override;
    void requestInfo(client::server::Input const& input) override;
    void requestSourceTable(client::server::Input const& input) override;
    void requestCorrections(client::server::Input const& input) override;
    utils::ISourceTable& sourceTable() override;
    client::ICorrections& correction() override;

    // The caster's address, without credentials.
    static QUrl url(client::server::Input const& input);
    // A request to the caster: the headers NTRIP casters want before they
    // answer as NTRIP casters, and a transfer time-out of 3 s.
    static QNetworkRequest request(QUrl const& url, client::server::Input const& input);
    // Qt's error text of a reply with every trace of the credentials in the
    // url removed.
    static QString errorText(QNetworkReply const& reply, QUrl const& url);
    // The same request as a plain request header, for a caster whose answer
    // the HTTP client refused (an NTRIP 1.0 caster); with credentials as a
    // Basic authorization when asked for.
    static QByteArray plainRequest(QUrl const& url, client::server::Input const& input, bool credentials);

    // How long an answer that came whole serves the same caster again.
    static constexpr int reuseFor = 10000;

private:
    QNetworkAccessManager& manager();
    // What one source-table answer has given so far.
    struct TableRead
    {
        qint64 bytes = 0;
        // The start of a line whose end has not come yet.
        QByteArray partial;
    };

    // One answer of a caster to "GET /": its header tells what the caster
    // is, its body is the source table.
    struct Fetch
    {
        quint64 round = 0;
        client::server::Input input;
        // Asked with the credentials (the table was asked first); without
        // them a caster that wants them is asked again with them when the
        // table is wanted.
        bool credentials = false;
        bool infoAsked = false;
        bool tableAsked = false;
        bool headerRead = false;
        bool running = true;
        // It ended with the whole table.
        bool whole = false;
        // What arrived of the table (within the table's bounds).
        QByteArray body;
        TableRead read;
        QElapsedTimer ended;
        QPointer<QNetworkReply> reply;
        QPointer<client::PlainGet> plain;
    };

    void ask(client::server::Input const& input, bool table);
    // The running answer, or a whole one just come, is the caster's.
    bool serves(Fetch const& fetch, client::server::Input const& input) const;
    void start(client::server::Input const& input, bool table, bool info);
    // Stops the answer under way, if any, and forgets the last one.
    void abandon();
    // The fetch of this round while it is the current one.
    Fetch* current(quint64 round);
    void headerRead(Fetch& fetch, QByteArray const& server, QByteArray const& ntripVersion);
    // The table again from what has arrived of it.
    void reread(Fetch& fetch);
    // Takes the arrived bytes into the fetch's table; false past its bounds.
    bool take(Fetch& fetch, QByteArray const& arrived, bool toEnd);
    void failed(Fetch& fetch, QString const& text);
    void finish(Fetch& fetch, bool whole);
    // A caster that asks for credentials is asked again with them, when the
    // table is wanted and they were not sent; true when it is.
    bool askWithCredentials(Fetch& fetch);
    void tableUpdated();
    void plainFetch(Fetch& fetch, QUrl const& url);
    void dispose(client::PlainGet& get);
    // The caster's host and port as one text.
    static QString casterOf(client::server::Input const& input);

    // Takes the bytes that arrived into the table (toEnd: no more follow);
    // false when the table grows past its bounds.
    bool readSourceTable(QByteArray const& arrived, bool toEnd, TableRead& read);
    // Ends a table that grew past its bounds with an error line.
    void tableTooLarge();
    // An NTRIP 1.0 caster answers without an HTTP status line, which the
    // HTTP client takes for a closed connection with nothing read.
    static bool refusedAnswer(QNetworkReply const& reply);
    // The reply is given up: it calls back no more and goes, ending its
    // request if it still runs.
    void release(QNetworkReply& reply);

    IClientObserver* m_observer = nullptr;
    client::Corrections m_corrections;
    utils::SourceTable m_sourceTable;
    client::ServerInfo m_serverInfo;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<Fetch> m_fetch;
    quint64 m_round = 0;
    // The casters (casterOf) whose last answer came without an HTTP status
    // line: NTRIP 1.0 casters, and casters that answer with a stream.
    QSet<QString> m_plainCasters;
    // Forgets an answer once it no longer serves.
    QTimer m_forget;
};

} // namespace receiver::data::tools::ntrip
