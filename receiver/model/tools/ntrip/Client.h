/*
 * Edits one request record and sends it to the caster for server information, the source table or
 * corrections. The setters write to both the settings and m_input, while the getters read m_input
 * alone. The update signal asks for server information once per opening, guarded by m_asked, and
 * the reply comes back through the observer calls. Idle and edits of host, port, login or password
 * lift that guard; an edit of the mount point does not.
 */
#pragma once

#include "receiver/data/tools/ntrip/IClient.h"
#include "receiver/data/tools/ntrip/IClientObserver.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "receiver/model/control/ExpandedObject.h"
#include "receiver/model/tools/ntrip/client/Corrections.h"
#include "receiver/model/tools/ntrip/client/DataFormat.h"
#include "receiver/model/tools/ntrip/client/Nmea.h"
#include "receiver/model/tools/ntrip/client/Receiver.h"
#include "receiver/model/tools/ntrip/client/Recents.h"
#include "receiver/model/tools/ntrip/client/SourceTable.h"
#include "receiver/model/tools/ntrip/client/Version.h"
#include "settings/receiver/tools/ntrip/IClient.h"

#include <QString>

namespace receiver::model::tools::ntrip {

// The NTRIP client tool as the views see it. Every value the user edits is
// stored in the settings at once and kept in the one request record that
// goes with every request to the caster.
class Client : public control::ExpandedObject, public receiver::data::tools::ntrip::IClientObserver
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString mountPoint READ mountPoint WRITE setMountPoint NOTIFY mountPointChanged)
    Q_PROPERTY(receiver::model::tools::ntrip::client::Nmea* nmea READ nmea CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::Version* version READ version CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::DataFormat* dataFormat READ dataFormat CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::Receiver* receiver READ receiver CONSTANT)
    Q_PROPERTY(QString serverInfo READ serverInfo NOTIFY serverInfoChanged)
    Q_PROPERTY(receiver::model::tools::ntrip::client::Recents* recents READ recents CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::SourceTable* sourceTable READ sourceTable CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::client::Corrections* corrections READ corrections CONSTANT)

public:
    Client(settings::receiver::tools::ntrip::IClient& settings, receiver::data::tools::ntrip::IClient& data);
    // Detaches from the data object, which is only referenced and must still exist at this point.
    ~Client() override;

    QString host() const { return m_input.host; }
    // Sends nothing itself: it clears m_asked, so that the next update asks the new host.
    void setHost(QString const& value);
    int port() const { return m_input.port; }
    void setPort(int value);
    QString login() const { return m_input.login; }
    void setLogin(QString const& value);
    QString password() const { return m_input.password; }
    void setPassword(QString const& value);
    QString mountPoint() const { return m_input.mountPoint; }
    // Typed or picked from the source table: kept without its control
    // characters, everything else as it is.
    void setMountPoint(QString const& value);

    client::Nmea* nmea() { return &m_nmea; }
    client::Version* version() { return &m_version; }
    client::DataFormat* dataFormat() { return &m_dataFormat; }
    client::Receiver* receiver() { return &m_receiver; }
    // Cleared when a request goes out and filled only by a reply that names the server. Server "A"
    // with version "B" reads "A, B"; with no version it is just "A".
    QString serverInfo() const { return m_serverInfo; }
    client::Recents* recents() { return &m_recents; }
    client::SourceTable* sourceTable() { return &m_sourceTable; }
    client::Corrections* corrections() { return &m_corrections; }

    // A reply with a server name also adds the current host and port to the recents.
    void infoReplied(receiver::data::tools::ntrip::client::server::Output const& output) override;
    // The text is not used; serverInfo stays empty, as refreshInfo() cleared it before asking.
    void infoCanceled(QString const& text) override;
    void sourceTableUpdated() override;

signals:
    void update();
    void idle();
    void requestInfo();
    void hostChanged();
    void portChanged();
    void loginChanged();
    void passwordChanged();
    void mountPointChanged();
    void serverInfoChanged();

private:
    // Runs on the update signal. The first call sets m_asked, clears serverInfo and sends the
    // request; further calls return at once until m_asked is cleared.
    void refreshInfo();
    // Emits update itself, so a picked caster is asked at once, unlike a typed one. m_asked has to
    // be cleared before that, or refreshInfo() would return without asking.
    void chooseRecent(QString const& host, int port);

    settings::receiver::tools::ntrip::IClient& m_settings;
    receiver::data::tools::ntrip::IClient& m_data;
    client::Recents m_recents;
    client::SourceTable m_sourceTable;
    client::Corrections m_corrections;
    // Must stay declared before the models below. Members are built in declaration order, and
    // DataFormat, for one, keeps a reference to this record and writes into it while it is being
    // constructed.
    receiver::data::tools::ntrip::client::server::Input m_input;
    client::Nmea m_nmea;
    client::Version m_version;
    client::DataFormat m_dataFormat;
    client::Receiver m_receiver;
    QString m_serverInfo;
    // The caster was asked since the section opened (or its page came) and
    // none of its values changed since.
    bool m_asked = false;
};

} // namespace receiver::model::tools::ntrip
