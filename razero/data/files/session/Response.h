#pragma once

#include "razero/data/files/session/IData.h"
#include "razero/data/files/session/data/EmmMode.h"
#include "razero/data/files/session/data/FnameMode.h"
#include "receiver/data/control/StringEx.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QByteArray>
#include <QString>

namespace razero::data::files::session {

// Parses the session answer "mode,minutes,prefix,suffix" and forms the four
// values of a session write.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    void parse(QByteArray const& body) override;
    // The values stay while a new read runs.
    void clear() override;
    bool final() override;

    receiver::data::control::IEnum const& emmMode() const override;
    receiver::data::control::IEnum const& fnameMode() const override;
    utils::data::control::IString const& fileDuration() const override;
    utils::data::control::IString const& fnamePrefix() const override;

    // A change applied to the values held; an index outside the choices
    // leaves the mode without a key.
    void setEmmMode(qint64 index);
    void setFileDuration(QString const& minutes);
    void setFnamePrefix(QString const& prefix);
    void setFnameMode(qint64 index);

    // The four values of a session write, joined by commas.
    QByteArray formedValues() const;

    // The values held are the receiver's: an answer of four fields came and
    // no unreadable one or other device since.
    bool known() const { return m_known; }
    void forget() { m_known = false; }

private:
    bool m_known = false;
    data::EmmMode m_emmMode;
    receiver::data::control::StringEx<long long> m_fileDuration;
    receiver::data::control::StringEx<QString> m_fnamePrefix;
    data::FnameMode m_fnameMode;
};

} // namespace razero::data::files::session
