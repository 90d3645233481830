#pragma once

namespace razero::data {

namespace files {
class ICurrent;
class ISession;
class IList;
} // namespace files

// The receiver's file store: the file being recorded, the recording session
// settings and the list of recorded files.
class IFiles
{
public:
    virtual ~IFiles() = default;

    virtual files::ICurrent& current() = 0;
    virtual files::ISession& session() = 0;
    virtual files::IList& list() = 0;
};

} // namespace razero::data
