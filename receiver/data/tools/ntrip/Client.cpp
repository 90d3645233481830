#include "receiver/data/tools/ntrip/Client.h"

#include "receiver/data/tools/ntrip/client/PlainGet.h"
#include "receiver/data/tools/ntrip/client/Version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <utility>

namespace receiver::data::tools::ntrip {

namespace {

constexpr int transferTimeout = 3000;
// What a reply holds unread at most: the reply stops reading the socket
// until it is taken.
constexpr qint64 readBufferSize = 64 * 1024;
// A caster's table is some hundred rows; one that grows past these is no
// table this program can show, or one that never ends.
constexpr qint64 maxTableBytes = 2 * 1024 * 1024;
constexpr qsizetype maxTableRows = 20000;
// A table row is some hundred bytes.
constexpr qint64 maxLine = 16 * 1024;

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
    // Plain requests in flight go with this object, after its members.
    for (client::PlainGet* get : findChildren<client::PlainGet*>(Qt::FindDirectChildrenOnly))
        get->disconnect(this);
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
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, input] {
        QString const text = reply->errorString();
        bool const plain = refusedAnswer(*reply);
        QUrl const address = reply->url();
        release(*reply);
        if (plain) {
            plainInfo(address, input);
            return;
        }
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
    reply->setReadBufferSize(readBufferSize);
    // What this reply has given to the table so far.
    auto const read = std::make_shared<TableRead>();
    auto const tooLarge = [this, reply] {
        release(*reply);
        reply->abort();
        tableTooLarge();
    };

    connect(reply, &QNetworkReply::readyRead, this, [this, reply, read, tooLarge] {
        if (!readSourceTable(reply->readAll(), false, *read))
            return tooLarge();
        if (m_observer)
            m_observer->sourceTableUpdated();
        if (m_sourceTable.finished())
            release(*reply);
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, address, input, read, tooLarge] {
        if (refusedAnswer(*reply)) {
            release(*reply);
            plainSourceTable(address, input);
            return;
        }
        // What arrived before the failure counts.
        if (!readSourceTable(reply->readAll(), true, *read))
            return tooLarge();
        m_sourceTable.parse("Unsuccessfull request:\n");
        m_sourceTable.parse(errorText(*reply, address).toLatin1());
        release(*reply);
        if (m_observer)
            m_observer->sourceTableUpdated();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, read, tooLarge] {
        if (!m_sourceTable.finished() && (reply->bytesAvailable() > 0 || !read->partial.isEmpty())) {
            if (!readSourceTable(reply->readAll(), true, *read))
                return tooLarge();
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

bool Client::readSourceTable(QByteArray const& arrived, bool toEnd, TableRead& read)
{
    // The answer is drained every time, so that it goes on reading; a partial
    // last line waits here for the next portion, unless no portion follows.
    QByteArray const bytes = std::exchange(read.partial, QByteArray()) + arrived;
    QByteArrayView const text(bytes);
    qsizetype start = 0;
    while (!m_sourceTable.finished()) {
        qsizetype const end = text.indexOf('\n', start);
        if (end < 0)
            break;
        QByteArrayView const line = text.sliced(start, end + 1 - start);
        start = end + 1;
        read.bytes += line.size();
        m_sourceTable.parse(line);
        if (read.bytes > maxTableBytes || m_sourceTable.data().count() > maxTableRows)
            return false;
    }
    if (m_sourceTable.finished())
        return true;
    QByteArrayView const rest = text.sliced(start);
    // A line that long is no table row, and may never end.
    if (rest.size() > maxLine)
        return false;
    if (toEnd) {
        read.bytes += rest.size();
        if (!rest.isEmpty())
            m_sourceTable.parse(rest);
    } else {
        read.partial = rest.toByteArray();
    }
    return true;
}

void Client::tableTooLarge()
{
    m_sourceTable.parse("Unsuccessfull request:\n");
    m_sourceTable.parse(tr("the source table is larger than %1 rows or %2 MiB")
                            .arg(maxTableRows)
                            .arg(maxTableBytes / (1024 * 1024))
                            .toLatin1());
    if (m_observer)
        m_observer->sourceTableUpdated();
}

bool Client::refusedAnswer(QNetworkReply const& reply)
{
    return reply.error() == QNetworkReply::RemoteHostClosedError
        && !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && reply.bytesAvailable() == 0;
}

QByteArray Client::plainRequest(QUrl const& url, client::server::Input const& input, bool credentials)
{
    QByteArray request = "GET / HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1() + ':'
        + QByteArray::number(url.port()) + "\r\nUser-Agent: NTRIP ViziziZIDU\r\n";
    if (input.version == client::server::Input::Ntrip2)
        request += "Ntrip-Version: " + client::ntripVersion(input.version) + "\r\n";
    if (credentials && (!input.login.isEmpty() || !input.password.isEmpty()))
        request += "Authorization: Basic " + (input.login + ':' + input.password).toUtf8().toBase64() + "\r\n";
    return request + "Connection: close\r\n\r\n";
}

void Client::plainInfo(QUrl const& url, client::server::Input const& input)
{
    auto* get = new client::PlainGet(url.host(), quint16(url.port()), plainRequest(url, input, false), transferTimeout);
    get->setParent(this);
    QString const host = input.host;
    int const port = input.port;
    connect(get, &client::PlainGet::headerReady, this, [this, get, host, port] {
        m_serverInfo.parse(host, port, get->header("server"), get->header("ntrip-version"));
        get->disconnect(this);
        get->deleteLater();
        if (m_observer)
            m_observer->infoReplied({m_serverInfo.server, m_serverInfo.ntripVersion});
    });
    connect(get, &client::PlainGet::failed, this, [this, get](QString const& text) {
        get->disconnect(this);
        get->deleteLater();
        if (m_observer)
            m_observer->infoCanceled(text);
    });
    get->start();
}

void Client::plainSourceTable(QUrl const& url, client::server::Input const& input)
{
    auto* get = new client::PlainGet(url.host(), quint16(url.port()), plainRequest(url, input, true), transferTimeout);
    get->setParent(this);
    auto done = [this, get] {
        get->disconnect(this);
        get->deleteLater();
        if (m_observer)
            m_observer->sourceTableUpdated();
    };
    auto const table = std::make_shared<TableRead>();
    auto read = [this, get, table](bool toEnd) { return readSourceTable(get->readAll(), toEnd, *table); };
    auto tooLarge = [this, get] {
        get->disconnect(this);
        get->deleteLater();
        tableTooLarge();
    };
    connect(get, &client::PlainGet::headerReady, this, [this, get, done] {
        if (get->statusLine().contains(" 200 "))
            return;
        m_sourceTable.parse("Unsuccessfull request:\n");
        m_sourceTable.parse(get->statusLine());
        done();
    });
    connect(get, &client::PlainGet::readyRead, this, [this, read, done, tooLarge] {
        if (!read(false))
            return tooLarge();
        if (m_observer)
            m_observer->sourceTableUpdated();
        if (m_sourceTable.finished())
            done();
    });
    connect(get, &client::PlainGet::finished, this, [read, done, tooLarge] {
        if (!read(true))
            return tooLarge();
        done();
    });
    connect(get, &client::PlainGet::failed, this, [this, read, done, tooLarge](QString const& text) {
        if (!read(true))
            return tooLarge();
        m_sourceTable.parse("Unsuccessfull request:\n");
        m_sourceTable.parse(text.toLatin1());
        done();
    });
    get->start();
}

void Client::release(QNetworkReply& reply)
{
    reply.disconnect(this);
    reply.deleteLater();
}

} // namespace receiver::data::tools::ntrip
