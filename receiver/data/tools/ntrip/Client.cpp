/*
 * Asks a caster for its header and source table with one GET, through Qt's HTTP client or, for
 * casters that client refuses, through a plain socket request. Both ways feed the same Fetch:
 * headerRead() answers the info request, take() adds bytes to the table, and finish() or failed()
 * ends it. Every callback carries the round number of its fetch and looks it up with current(), so
 * a late signal cannot touch a newer fetch. Observer calls may start another request and so
 * replace the fetch, which is why the order of notifications and the repeated checks matter. The
 * correction stream is handed to a separate object.
 */
#include "receiver/data/tools/ntrip/Client.h"

#include "receiver/data/tools/ntrip/client/PlainGet.h"
#include "receiver/data/tools/ntrip/client/Version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <utility>

namespace receiver::data::tools::ntrip {

namespace {

// Milliseconds, used for the HTTP client and the plain request alike.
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
    m_forget.setSingleShot(true);
    m_forget.setInterval(reuseFor);
    // This only frees the kept answer, whose body may be as large as the table limit. Whether an
    // answer may still be reused is decided by the elapsed time in serves().
    connect(&m_forget, &QTimer::timeout, this, [this] {
        if (m_fetch && !m_fetch->running)
            m_fetch.reset();
    });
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
        // A password "a b" can appear in the text as "a b" or as "a%20b", so each form is masked.
        // An empty password must be skipped: replacing an empty string would put the asterisks
        // between all the characters.
        for (QString const& form : {password, url.password(QUrl::FullyEncoded), url.password(QUrl::PrettyDecoded)})
            text.replace(form, QStringLiteral("***"));
    }
    return text;
}

QString Client::casterOf(client::server::Input const& input)
{
    return input.host + QLatin1Char(':') + QString::number(input.port);
}

void Client::requestInfo(client::server::Input const& input)
{
    ask(input, false);
}

void Client::requestSourceTable(client::server::Input const& input)
{
    ask(input, true);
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
        // Checked after the parse, so the row that crosses the limit is already in the table:
        // 20000 rows pass, the 20001st ends the reading.
        if (read.bytes > maxTableBytes || m_sourceTable.data().count() > maxTableRows)
            return false;
    }
    // Whatever follows the line that finished the table is dropped.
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
    // All three conditions are needed: a connection that closes after a status line or with bytes
    // still to read is an ordinary failure and must not lead to a plain request.
    return reply.error() == QNetworkReply::RemoteHostClosedError
        && !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && reply.bytesAvailable() == 0;
}

QByteArray Client::plainRequest(QUrl const& url, client::server::Input const& input, bool credentials)
{
    QByteArray request = "GET / HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1() + ':'
        + QByteArray::number(url.port()) + "\r\nUser-Agent: NTRIP ViziziZIDU\r\n";
    if (input.version == client::server::Input::Ntrip2)
        request += "Ntrip-Version: " + client::ntripVersion(input.version) + "\r\n";
    // One of the two being filled in is enough. Login "u" with password "p" gives "u:p", sent as
    // "dTpw".
    if (credentials && (!input.login.isEmpty() || !input.password.isEmpty()))
        request += "Authorization: Basic " + (input.login + ':' + input.password).toUtf8().toBase64() + "\r\n";
    return request + "Connection: close\r\n\r\n";
}

// Joins the request to the current fetch when that serves the caster, otherwise starts a new one.
// A table request rebuilds the table from the bytes kept so far; an info request is answered at
// once if the header has come, or is flagged for headerRead() to answer.
void Client::ask(client::server::Input const& input, bool table)
{
    if (!m_fetch || !serves(*m_fetch, input)) {
        start(input, table, !table);
        return;
    }
    Fetch& fetch = *m_fetch;
    if (table) {
        fetch.tableAsked = true;
        reread(fetch);
    } else if (fetch.headerRead) {
        if (m_observer)
            m_observer->infoReplied({m_serverInfo.server, m_serverInfo.ntripVersion});
    } else {
        fetch.infoAsked = true;
    }
}

bool Client::serves(Fetch const& fetch, client::server::Input const& input) const
{
    client::server::Input const& asked = fetch.input;
    if (asked.host != input.host || asked.port != input.port || asked.version != input.version)
        return false;
    if (fetch.credentials && (asked.login != input.login || asked.password != input.password))
        return false;
    // A running fetch serves whatever its age. An ended one must have come whole and be younger
    // than reuseFor: after 9999 ms it still serves, after 10000 ms it does not.
    return fetch.running || (fetch.whole && fetch.ended.elapsed() < reuseFor);
}

// Destroys the current Fetch, so a reference to it held by a caller is invalid afterwards. The
// reply or plain request is given up first, while the Fetch still holds the pointers to it.
void Client::abandon()
{
    m_forget.stop();
    if (!m_fetch)
        return;
    if (QNetworkReply* const reply = m_fetch->reply)
        release(*reply);
    if (client::PlainGet* const get = m_fetch->plain)
        dispose(*get);
    m_fetch.reset();
}

Client::Fetch* Client::current(quint64 round)
{
    // When round 6 has replaced round 5, a signal still coming from round 5 gets null here. A
    // fetch that has ended gives null as well, so it cannot be finished twice through a callback.
    return m_fetch && m_fetch->round == round && m_fetch->running ? m_fetch.get() : nullptr;
}

// Replaces whatever fetch there is with a new round. The observer is told about the emptied table
// last, once the new fetch is set up, because its callback may start yet another request.
void Client::start(client::server::Input const& input, bool table, bool info)
{
    abandon();
    // A table shown from an earlier answer goes at once.
    bool const shown = m_sourceTable.data().count() > 0 || m_sourceTable.error().count() > 0;
    m_sourceTable.clear();
    m_fetch = std::make_unique<Fetch>();
    Fetch& fetch = *m_fetch;
    fetch.round = ++m_round;
    fetch.input = input;
    fetch.credentials = table;
    fetch.tableAsked = table;
    fetch.infoAsked = info;

    QUrl address = url(input);
    // A caster tells about itself to anybody: the credentials go only with
    // the table's request.
    if (table) {
        address.setUserName(input.login);
        address.setPassword(input.password);
    }
    // A caster known to answer without an HTTP status line is asked plainly
    // at once: the HTTP client would only refuse its answer again.
    if (m_plainCasters.contains(casterOf(input))) {
        plainFetch(fetch, address);
        if (shown)
            tableUpdated();
        return;
    }
    QNetworkReply* reply = manager().get(request(address, input));
    reply->setReadBufferSize(readBufferSize);
    fetch.reply = reply;
    quint64 const round = fetch.round;

    connect(reply, &QNetworkReply::readyRead, this, [this, reply, round] {
        Fetch* const fetch = current(round);
        if (fetch == nullptr)
            return release(*reply);
        if (!fetch->headerRead)
            headerRead(*fetch, reply->rawHeader("server"), reply->rawHeader("ntrip-version"));
        // headerRead() calls the observer, which may have started another request, so the round is
        // checked again before the fetch is used. When take() fails it has already ended the fetch
        // and told the observer.
        if (current(round) == nullptr || !take(*fetch, reply->readAll(), false))
            return;
        // The table tells its own end, so the fetch ends here without waiting for the caster to
        // close the connection.
        if (m_sourceTable.finished()) {
            release(*reply);
            finish(*fetch, true);
        }
        tableUpdated();
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, address, round] {
        Fetch* const fetch = current(round);
        if (fetch == nullptr)
            return release(*reply);
        if (refusedAnswer(*reply)) {
            // The plain request goes on with the same Fetch and round, so what was asked for still
            // stands. Remembering the caster spares the next fetch the refused attempt.
            m_plainCasters.insert(casterOf(fetch->input));
            release(*reply);
            fetch->reply = nullptr;
            plainFetch(*fetch, address);
            return;
        }
        bool const wantsCredentials = reply->error() == QNetworkReply::AuthenticationRequiredError;
        QString const text = errorText(*reply, address);
        // What arrived before the failure counts.
        QByteArray const rest = reply->readAll();
        release(*reply);
        fetch->reply = nullptr;
        // On success the Fetch behind this reference has been replaced and must not be touched
        // again.
        if (wantsCredentials && askWithCredentials(*fetch))
            return;
        if (!take(*fetch, rest, true))
            return;
        failed(*fetch, text);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, round] {
        Fetch* const fetch = current(round);
        if (fetch == nullptr)
            return release(*reply);
        release(*reply);
        if (!fetch->headerRead) {
            headerRead(*fetch, reply->rawHeader("server"), reply->rawHeader("ntrip-version"));
            if (current(round) == nullptr)
                return;
        }
        // A last line without a line break is still waiting in partial, even when the reply has no
        // more bytes. Passing toEnd as true gets it parsed.
        bool const rest = !m_sourceTable.finished()
            && (reply->bytesAvailable() > 0 || !fetch->read.partial.isEmpty());
        if (rest && !take(*fetch, reply->readAll(), true))
            return;
        finish(*fetch, true);
        if (rest)
            tableUpdated();
    });
    if (shown)
        tableUpdated();
}

void Client::headerRead(Fetch& fetch, QByteArray const& server, QByteArray const& ntripVersion)
{
    fetch.headerRead = true;
    m_serverInfo.parse(fetch.input.host, fetch.input.port, server, ntripVersion);
    // Without an info request the parsed header just stays in m_serverInfo, from where ask() can
    // answer a later one.
    if (fetch.infoAsked && m_observer)
        m_observer->infoReplied({m_serverInfo.server, m_serverInfo.ntripVersion});
}

void Client::reread(Fetch& fetch)
{
    // The table may have been emptied since the answer began.
    m_sourceTable.clear();
    fetch.read = TableRead();
    if (!readSourceTable(fetch.body, !fetch.running, fetch.read))
        return;
    // A running answer that has given nothing yet is not announced, as its first portion will be.
    // An ended one is announced even when empty, because nothing more will come.
    if (!fetch.running || !fetch.body.isEmpty())
        tableUpdated();
}

bool Client::take(Fetch& fetch, QByteArray const& arrived, bool toEnd)
{
    // The bytes are kept besides being parsed, so that reread() can build the table again for a
    // later request. Past the bounds this ends the transfer, finishes the fetch and reports the
    // error line, so a caller that gets false has nothing left to do.
    fetch.body += arrived;
    if (readSourceTable(arrived, toEnd, fetch.read))
        return true;
    if (QNetworkReply* const reply = fetch.reply)
        release(*reply);
    if (client::PlainGet* const get = fetch.plain)
        dispose(*get);
    finish(fetch, false);
    tableTooLarge();
    return false;
}

void Client::failed(Fetch& fetch, QString const& text)
{
    m_sourceTable.parse("Unsuccessfull request:\n");
    m_sourceTable.parse(text.toLatin1());
    // Once the header has been read the info request is already answered, and only the table is
    // reported as failed.
    bool const infoCanceled = fetch.infoAsked && !fetch.headerRead;
    finish(fetch, false);
    if (infoCanceled && m_observer)
        m_observer->infoCanceled(text);
    tableUpdated();
}

// Ends the fetch but leaves it in m_fetch until the timer or a new start removes it. From here
// current() no longer returns it, and serves() accepts it only if it came whole.
void Client::finish(Fetch& fetch, bool whole)
{
    fetch.running = false;
    fetch.whole = whole;
    fetch.ended.start();
    // Kept only while it may serve again.
    if (!whole)
        fetch.body.clear();
    m_forget.start();
}

bool Client::askWithCredentials(Fetch& fetch)
{
    if (fetch.credentials || !fetch.tableAsked)
        return false;
    // Copied because start() destroys the fetch that holds it. The info request is carried over
    // only if its header has not been read yet, so the observer is not answered twice.
    client::server::Input const input = fetch.input;
    start(input, true, fetch.infoAsked && !fetch.headerRead);
    return true;
}

void Client::tableUpdated()
{
    if (m_observer)
        m_observer->sourceTableUpdated();
}

void Client::plainFetch(Fetch& fetch, QUrl const& url)
{
    // The plain request becomes a child of this object, which is how the destructor finds it. It
    // is started only after its signals are connected, at the end of this method.
    auto* get = new client::PlainGet(url.host(), quint16(url.port()), plainRequest(url, fetch.input, fetch.credentials),
                                     transferTimeout);
    get->setParent(this);
    fetch.reply = nullptr;
    fetch.plain = get;
    quint64 const round = fetch.round;

    connect(get, &client::PlainGet::headerReady, this, [this, get, round] {
        Fetch* const fetch = current(round);
        if (fetch == nullptr)
            return dispose(*get);
        QByteArray const status = get->statusLine();
        // One that answers as an HTTP server is asked by the HTTP client again.
        if (status.startsWith("HTTP/"))
            m_plainCasters.remove(casterOf(fetch->input));
        headerRead(*fetch, get->header("server"), get->header("ntrip-version"));
        if (current(round) == nullptr)
            return;
        // "ICY 200 OK" starts a stream, no table: the header is all there is
        // to read.
        if (status.startsWith("ICY ") && status.contains(" 200 ")) {
            dispose(*get);
            finish(*fetch, false);
            return;
        }
        // "SOURCETABLE 200 OK" passes and its rows follow through readyRead. "HTTP/1.1 401
        // Unauthorized" leads to a second request with credentials if the table is wanted and they
        // were not sent. Any other status becomes the error text.
        if (status.contains(" 200 "))
            return;
        dispose(*get);
        if (status.contains(" 401 ") && askWithCredentials(*fetch))
            return;
        failed(*fetch, QString::fromLatin1(status));
    });
    connect(get, &client::PlainGet::readyRead, this, [this, get, round] {
        Fetch* const fetch = current(round);
        if (fetch == nullptr)
            return dispose(*get);
        if (!take(*fetch, get->readAll(), false))
            return;
        if (m_sourceTable.finished()) {
            dispose(*get);
            finish(*fetch, true);
        }
        tableUpdated();
    });
    // The fetch that an ended GET leaves to be finished, its last bytes
    // taken; none when its round is over or those bytes already ended it.
    auto const ended = [this, get, round]() -> Fetch* {
        Fetch* const fetch = current(round);
        // Disposal disconnects the request and only schedules its deletion, so the last bytes can
        // still be read below.
        dispose(*get);
        if (fetch == nullptr || !take(*fetch, get->readAll(), true))
            return nullptr;
        return fetch;
    };
    connect(get, &client::PlainGet::finished, this, [this, ended] {
        // The observer is told after finish(), so a request made from its callback finds a whole
        // answer it can reuse.
        if (Fetch* const fetch = ended()) {
            finish(*fetch, true);
            tableUpdated();
        }
    });
    connect(get, &client::PlainGet::failed, this, [this, ended](QString const& text) {
        if (Fetch* const fetch = ended())
            failed(*fetch, text);
    });
    get->start();
}

void Client::dispose(client::PlainGet& get)
{
    // Called from handlers of this object's own signals, so it must outlive the call: deletion
    // waits for the event loop, and disconnecting keeps further signals away until then.
    get.disconnect(this);
    get.deleteLater();
}

void Client::release(QNetworkReply& reply)
{
    reply.disconnect(this);
    // Never aborted: its end may be on its way from the HTTP client's thread
    // already, and would come after the abort as a second one. Its deletion
    // ends its request.
    reply.deleteLater();
}

} // namespace receiver::data::tools::ntrip
