#pragma once

#include <QString>

namespace receiver::data::control {
class IComplex;
}

namespace razero::data::files {

namespace session {
class IData;
}

// The receiver's recording session: what to do when the storage is full,
// the file duration, the file-name prefix and the kind of file-name suffix.
// Each send writes all four values with the one changed, then reads them back.
class ISession
{
public:
    virtual ~ISession() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual session::IData& data() = 0;
    // Each tells whether the change went to the receiver: where not, the
    // values held are unchanged and the status line says why.
    virtual bool sendEmmMode(qint64 index) = 0;
    virtual bool sendFileDuration(QString const& minutes) = 0;
    virtual bool sendFnamePrefix(QString const& prefix) = 0;
    virtual bool sendFnameMode(qint64 index) = 0;
};

} // namespace razero::data::files
