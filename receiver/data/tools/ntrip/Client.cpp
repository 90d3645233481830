#include "receiver/data/tools/ntrip/Client.h"

#include "receiver/data/tools/ntrip/client/Version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace receiver::data::tools::ntrip {

namespace {

constexpr int transferTimeout = 3000;

} // namespace

Client::Client(receiver::Signals& hub, client::corrections::IFormat& format, client::corrections::INmea& nmea)
    : m_corrections(hub, format, nmea)
{
}

Client::~Client()
{
    // Replies in flight go with the manager; none of them may call back.
    if (m_manager) {
        for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>())
            reply->disconnect(this);
    }
}

void Client::attachObserver(IClientObserver* observer)
{
    m_observer = observer;
}

QUrl Client::url(client::server::Input const& input)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(input.host);
    url.setPort(input.port);
    return url;
}

QNetworkRequest Client::request(QUrl const& url, client::server::Input const& input)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeout);
    request.setRawHeader("User-Agent", "NTRIP ViziziZIDU");
    if (input.version == client::server::Input::Ntrip2)
        request.setRawHeader("Ntrip-Version", client::ntripVersion(input.version));
    return request;
}

QString Client::errorText(QNetworkReply const& reply, QUrl const& url)
{
    QString text = reply.errorString();
    QString const bare = url.toString(QUrl::RemoveUserInfo);
    for (QUrl::FormattingOptions const options :
         {QUrl::FormattingOptions(QUrl::PrettyDecoded), QUrl::FormattingOptions(QUrl::FullyEncoded)}) {
        QString const full = url.toString(options);
        if (full != bare)
            text.replace(full, bare);
    }
    QString const password = url.password(QUrl::FullyDecoded);
    if (!password.isEmpty()) {
        for (QString const& form : {password, url.password(QUrl::FullyEncoded), url.password(QUrl::PrettyDecoded)})
            text.replace(form, QStringLiteral("***"));
    }
    return text;
}

void Client::requestInfo(client::server::Input const& input)
{
    // No credentials: a caster tells about itself to anybody.
    QNetworkReply* reply = manager().get(request(url(input), input));
    QString const host = input.host;
    int const port = input.port;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, host, port] {
        m_serverInfo.parse(host, port, *reply);
        release(*reply);
        if (m_observer)
            m_observer->infoReplied({m_serverInfo.server, m_serverInfo.ntripVersion});
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply] {
        QString const text = reply->errorString();
        release(*reply);
        if (m_observer)
            m_observer->infoCanceled(text);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { release(*reply); });
}

void Client::requestSourceTable(client::server::Input const& input)
{
    QUrl address = url(input);
    address.setUserName(input.login);
    address.setPassword(input.password);
    QNetworkReply* reply = manager().get(request(address, input));

    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        readSourceTable(*reply, false);
        if (m_observer)
            m_observer->sourceTableUpdated();
        if (m_sourceTable.finished())
            release(*reply);
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, address] {
        // What arrived before the failure counts.
        readSourceTable(*reply, true);
        m_sourceTable.parse("Unsuccessfull request:\n");
        m_sourceTable.parse(errorText(*reply, address).toLatin1());
        release(*reply);
        if (m_observer)
            m_observer->sourceTableUpdated();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (!m_sourceTable.finished() && reply->bytesAvailable() > 0) {
            readSourceTable(*reply, true);
            if (m_observer)
                m_observer->sourceTableUpdated();
        }
        release(*reply);
    });
}

void Client::requestCorrections(client::server::Input const& input)
{
    m_corrections.start(input);
}

utils::ISourceTable& Client::sourceTable()
{
    return m_sourceTable;
}

client::ICorrections& Client::correction()
{
    return m_corrections;
}

QNetworkAccessManager& Client::manager()
{
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    return *m_manager;
}

void Client::readSourceTable(QNetworkReply& reply, bool toEnd)
{
    // Whole lines only: a partial last line waits for the next portion,
    // unless no portion follows.
    while (!m_sourceTable.finished() && reply.canReadLine())
        m_sourceTable.parse(reply.readLine());
    if (toEnd && !m_sourceTable.finished() && reply.bytesAvailable() > 0)
        m_sourceTable.parse(reply.readAll());
}

void Client::release(QNetworkReply& reply)
{
    reply.disconnect(this);
    reply.deleteLater();
}

} // namespace receiver::data::tools::ntrip
