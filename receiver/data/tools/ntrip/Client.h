#pragma once

#include "receiver/Signals.h"
#include "receiver/data/tools/ntrip/IClient.h"
#include "receiver/data/tools/ntrip/client/Corrections.h"
#include "receiver/data/tools/ntrip/client/ServerInfo.h"
#include "utils/SourceTable.h"

#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace receiver::data::tools::ntrip {

// The NTRIP client tool: asks a caster what it is and what it streams, and
// runs the correction stream into the receiver. Each request is answered by
// its own reply; several can be in flight at once. A source table is read as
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

private:
    QNetworkAccessManager& manager();
    // What one source-table answer has given so far.
    struct TableRead
    {
        qint64 bytes = 0;
        // The start of a line whose end has not come yet.
        QByteArray partial;
    };

    // Takes the bytes that arrived into the table (toEnd: no more follow);
    // false when the table grows past its bounds.
    bool readSourceTable(QByteArray const& arrived, bool toEnd, TableRead& read);
    // Ends a table that grew past its bounds with an error line.
    void tableTooLarge();
    void plainInfo(QUrl const& url, client::server::Input const& input);
    void plainSourceTable(QUrl const& url, client::server::Input const& input);
    // An NTRIP 1.0 caster answers without an HTTP status line, which the
    // HTTP client takes for a closed connection with nothing read.
    static bool refusedAnswer(QNetworkReply const& reply);
    void release(QNetworkReply& reply);

    IClientObserver* m_observer = nullptr;
    client::Corrections m_corrections;
    utils::SourceTable m_sourceTable;
    client::ServerInfo m_serverInfo;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace receiver::data::tools::ntrip
